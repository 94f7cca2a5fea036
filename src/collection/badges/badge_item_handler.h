#pragma once
// One tile of the badge collection, named after its badge: the badge's picture once it is earned, the
// grey locked medal until then, and the badge's name under it.
#include <string>

#include "platform/ui/ui.h"

namespace cr {

class BadgeItemHandler : public eng::Component {
public:
    const char* TypeName() const override { return "BadgeItemHandler"; }

    // Earned: the picture shows; locked: the locked background shows instead.
    void Show(bool locked);
    bool locked() const;

    eng::Ref<eng::GameObject> badege;  // the badge's picture
    eng::Ref<eng::Image> bk;           // the locked background
    eng::Ref<eng::Image> ribbon;       // under the name: bright once earned, grey while locked
};

// The tile template "UI/BadgeItem"; the panel names each tile and sets its picture and caption.
void BuildBadgeItem(eng::GameObject* root);
// Gives a built tile its badge: the name, the picture "Badges/<name>" and the caption under it.
void NameBadgeItem(eng::GameObject* tile, const std::string& name, const std::string& caption);

}  // namespace cr
