#pragma once
// The second tie of a piece of deferred work: to the component whose code created it
// (creator_scope.h), when that is not its owner. That component's death cancels the work as the
// owner's death does; the work unlinks both ties when it ends.
#include <string_view>

#include "platform/core/owned_link.h"

namespace eng {

class Component;

class CreatorLink final : public OwnedLink {
public:
    explicit CreatorLink(OwnedLink& work) : work_(work) {}

    // Whether new work may be created now: not while a destroyed component's code runs (OnDestroy),
    // since the work's callbacks would run on freed memory. A refusal is logged, naming the work as
    // `kind` followed by `what`.
    static bool MayCreate(std::string_view kind, std::string_view what = {});
    // Ties the work to `creator` (the running component when not given), unless it is null or the
    // work's owner already. Call after the work is linked to its owner.
    void Tie(Component* creator);
    void Tie();
    // The component whose code the work's callbacks are: the creator, else an owner that is a component.
    Component* code() const;

protected:
    void OnOwnerGone() override { work_.OnOwnerGone(); }

private:
    OwnedLink& work_;
};

}  // namespace eng
