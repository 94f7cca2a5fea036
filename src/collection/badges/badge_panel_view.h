#pragma once
// The badge collection: one tile per badge laid out in the view itself, each named after its badge, in a
// scrolling grid under a ribbon header, with a count of the badges earned.
#include <vector>

#include "collection/badges/badge_item_handler.h"
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class BadgePanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "BadgePanelView"; }

    eng::Ref<eng::Button> turnoffBtn;
    std::vector<eng::Ref<BadgeItemHandler>> badges;
    eng::Ref<eng::Transform> headBk;
    eng::Ref<eng::RectTransform> gridParent;
    eng::Ref<eng::Transform> badgeList;
    eng::Ref<eng::ScrollRect> scrollList;
    eng::Ref<eng::Text> countText;  // "已获得 n/m"

protected:
    void Awake() override { SetCanvasLayer(3); }
};

// Builds the template "UI/BadgePanel": a tile from "UI/BadgeItem" for each badge of the badge table.
void BuildBadgePanel(eng::GameObject* root);

}  // namespace cr
