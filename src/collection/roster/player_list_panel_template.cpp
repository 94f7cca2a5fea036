// The roster's layout, low on the screen under the showcased character: a cream panel with a blue
// ribbon header, a close button at its corner and a scrolling grid of character tiles.
#include "collection/roster/player_list_panel.h"
#include "collection/roster/roster_art.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

using eng::Color;

void BuildPlayerListPanel(eng::GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* view = root->AddComponent<PlayerListPanelView>();
    view->SetCanvasLayer(3);
    auto* list =
        ui::Picture("PlayerList", root->transform(), {0, -420}, {980, 1000}, "UI/Panel", Color(1, 0.95f, 0.86f));
    list->type = eng::ImageType::Sliced;
    list->raycastTarget = true;
    ui::DropShadow(list->gameObject(), 10, 16, 0.4f);
    eng::Transform* t = list->transform();
    view->playerList = t;
    // The header rests at scale 2 (its opening grows it there), so it is drawn at half size.
    auto* head = ui::Box("HeadBk", t, {0.5f, 0.5f}, {0, 500}, {400, 80});
    head->transform()->SetLocalScale(eng::Vector3(2));
    roster::Ribbon(head->transform(), {0, 0}, "选择角色", Color(0.27f, 0.55f, 0.95f), 0.5f);
    view->headBk = head->transform();
    eng::GameObject* viewport = ui::Box("ScrollList", t, {0.5f, 0.5f}, {0, -40}, {930, 840});
    ui::AddImage(viewport, "UI/Panel", Color(0.93f, 0.87f, 0.78f), true);
    viewport->AddComponent<eng::RectMask2D>()->padding = {6, 6, 6, 6};
    auto* scroll = viewport->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    eng::GameObject* grid = ui::Box("GridParent", viewport->transform(), {0.5f, 1}, {0, 0}, {930, 100});
    auto* rt = ui::RectOf(grid);
    rt->SetPivot({0.5f, 1});
    scroll->content = rt;
    view->scrollList = scroll;
    view->gridParent = rt;
    view->turnOffBtn = ui::FlatButton("TurnOffBtn", t, {430, 470}, {110, 110}, "Red", "", "Icons/Close");
    if (auto* icon = view->turnOffBtn->transform()->Find("Icon"))
        ui::RectOf(icon->gameObject())->SetAnchoredPosition({0, 0});
}

}  // namespace cr
