#pragma once
// Whose code is running. While the engine runs a component's code (its lifecycle calls, the callbacks
// of work it created, its routine steps, bus, UI and contact deliveries to it) it names that component
// the creator; tweens, sequences, delayed calls, routines and listeners created meanwhile get a second
// link to it (creator_link.h), so they die with it as well as with their owner: `Destroy(component)`
// cancels what that component started, even on another object.
//
// Work meant to outlive the component that starts it says so where it is created:
//
//     eng::OwnerOnly outlivesThisCard;  // the fly-in belongs to the target alone
//     eng::Tweens::DOMove(slot->transform(), to, 0.3f).OnComplete([slot] { ... });
#include <utility>

#include "platform/core/context.h"

namespace eng {

class CreatorScope {
public:
    explicit CreatorScope(Component* creator) : ctx_(Context::TryCurrent()) {
        if (ctx_) previous_ = std::exchange(ctx_->creator_, creator);
    }
    ~CreatorScope() {
        if (ctx_) ctx_->creator_ = previous_;
    }
    CreatorScope(const CreatorScope&) = delete;
    CreatorScope& operator=(const CreatorScope&) = delete;

    // Names another component for the rest of the scope: one scope serves a loop over the code of
    // many components.
    void Set(Component* creator) {
        if (ctx_) ctx_->creator_ = creator;
    }

    static Component* Current() {
        auto* ctx = Context::TryCurrent();
        return ctx ? ctx->creator() : nullptr;
    }

private:
    Context* ctx_;
    Component* previous_ = nullptr;
};

// Work created in this scope belongs to its explicit owner alone, not to the component running.
class OwnerOnly : public CreatorScope {
public:
    OwnerOnly() : CreatorScope(nullptr) {}
};

}  // namespace eng
