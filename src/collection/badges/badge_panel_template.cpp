// The badge collection's layout: a cream panel with a purple ribbon header that rests at twice its drawn
// size, the count of badges earned, a close button at its corner and a scrolling grid of badge tiles in
// the badge table's order, three to a row.
#include "collection/badges/badge_panel_view.h"
#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "shell/localization/localization_manager.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

constexpr int kColumns = 3;
constexpr float kCellW = 300, kCellH = 370, kTopMargin = 20;

std::string Caption(const std::string& name) {
    return LocalizationManager::GetInstance().GetValue("badge_" + name).value_or(name);
}

void BuildTiles(BadgePanelView* v, eng::Transform* grid) {
    auto* data = DataManager::TryInstance();
    if (!data) return;
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    const auto& list = data->badgeList.list;
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* tile = resources.Instantiate("UI/BadgeItem", grid);
        auto* item = tile ? tile->GetComponent<BadgeItemHandler>() : nullptr;
        if (!item) continue;
        NameBadgeItem(tile, list[i].name, Caption(list[i].name));
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        ui::RectOf(tile)->SetAnchoredBox({0.5f, 1}, {(col - 1) * kCellW, -kTopMargin - (row + 0.5f) * kCellH},
                                         {280, 340});
        v->badges.emplace_back(item);
    }
    const int rows = (static_cast<int>(list.size()) + kColumns - 1) / kColumns;
    ui::RectOf(grid->gameObject())->SetSizeDelta({930, rows * kCellH + 2 * kTopMargin});
}

void BuildHeader(BadgePanelView* v, eng::Transform* list) {
    // The header rests at scale 2 (its opening grows it there), so it is drawn at half size.
    GameObject* head = ui::Box("HeadBk", list, {0.5f, 1}, {0, 0}, {300, 70});
    head->transform()->SetLocalScale(eng::Vector3(2));
    ui::DropShadow(ui::Fill("Back", head->transform()), 2, 4, 0.3f);
    ui::AddImage(ui::Fill("Ribbon", head->transform()), "Button/Purple");
    ui::Label("Title", head->transform(), "徽章", 40, Color::White(), 2.5f);
    v->headBk = head->transform();
    v->countText = ui::AddLabel(ui::Box("Count", list, {0.5f, 1}, {0, -122}, {700, 56}), "", 38,
                                Color(0.45f, 0.36f, 0.4f), 0);
}

}  // namespace

void BuildBadgePanel(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<BadgePanelView>();
    ui::Backdrop("Dim", root->transform(), 0.45f);
    auto* list = ui::Picture("BadgeList", root->transform(), {0, -40}, {980, 1560}, "UI/Panel", pal::kWindow);
    list->type = eng::ImageType::Sliced;
    list->raycastTarget = true;
    ui::DropShadow(list->gameObject(), 10, 16, 0.4f);
    eng::Transform* t = list->transform();
    v->badgeList = t;
    BuildHeader(v, t);
    GameObject* viewport = ui::Box("ScrollList", t, {0.5f, 0.5f}, {0, -60}, {930, 1360});
    ui::AddImage(viewport, "UI/Panel", pal::kWell, true);
    viewport->AddComponent<eng::RectMask2D>()->padding = {6, 6, 6, 6};
    auto* scroll = viewport->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    GameObject* grid = ui::Box("GridParent", viewport->transform(), {0.5f, 1}, {0, 0}, {930, 100});
    auto* rt = ui::RectOf(grid);
    rt->SetPivot({0.5f, 1});
    scroll->content = rt;
    v->scrollList = scroll;
    v->gridParent = rt;
    BuildTiles(v, grid->transform());
    // Without a shadow: it grows from nothing with the opening.
    v->turnoffBtn = ui::CornerClose("TurnoffBtn", t, false);
}

}  // namespace cr
