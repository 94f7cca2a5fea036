// The badge collection's layout, in the collection's tile list frame: the dim, the cream list with its
// purple ribbon header and close button, the count of badges earned under the header, and a scrolling
// grid of badge tiles in the badge table's order, three to a row.
#include "collection/badges/badge_panel_mediator.h"
#include "collection/badges/badge_panel_view.h"
#include "collection/tile_list/tile_list.h"
#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "shell/localization/localization_manager.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

std::string Caption(const std::string& name) {
    return LocalizationManager::GetInstance().GetValue("badge_" + name).value_or(name);
}

void BuildTiles(BadgePanelView* v, eng::RectTransform* grid) {
    auto* data = DataManager::TryInstance();
    if (!data) return;
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    for (const BadgeInfo& badge : data->badgeList.list) {
        eng::GameObject* tile = resources.Instantiate("UI/BadgeItem", grid);
        auto* item = tile ? tile->GetComponent<BadgeItemHandler>() : nullptr;
        if (!item) continue;
        NameBadgeItem(tile, badge.name, Caption(badge.name));
        BadgePanelMediator::kGrid.Place(ui::RectOf(tile), static_cast<int>(v->badges.size()));
        v->badges.emplace_back(item);
    }
    BadgePanelMediator::kGrid.Fit(grid, static_cast<int>(v->badges.size()));
}

}  // namespace

void BuildBadgePanel(eng::GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<BadgePanelView>();
    const eng::Vector2 size{980, 1560};
    const TileListFrame f =
        BuildTileListFrame(root, "BadgeList", size, "徽章", eng::Color(0.62f, 0.38f, 0.9f), 170);
    f.Into(*v, v->badgeList, v->turnoffBtn);
    v->countText =
        ui::TextAt("Count", f.list, {0, size.y / 2 - 128}, {700, 56}, "", 38, ui::palette::kBrownInk);
    BuildTiles(v, f.grid);
}

}  // namespace cr
