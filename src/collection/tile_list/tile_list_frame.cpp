/*
 * Builds the common frame of a tile list panel from the back to the front: dim, list card, header,
 * scrolling viewport and close button. Everything but the dim hangs under the list's transform, so
 * scaling the list folds the whole frame with it. The returned pointers refer to objects owned by
 * the scene under `root`.
 */
#include "collection/tile_list/tile_list.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

using eng::Color;

TileListFrame BuildTileListFrame(eng::GameObject* root, const char* listName, eng::Vector2 size,
                                 const std::string& title, Color ribbon, float viewportTop) {
    TileListFrame f;
    ui::Backdrop("Dim", root->transform(), 0.55f);
    auto* list = ui::Picture(listName, root->transform(), {0, -40}, size, "UI/Panel", Color(1, 0.95f, 0.86f));
    list->type = eng::ImageType::Sliced;
    list->raycastTarget = true;
    ui::DropShadow(list->gameObject(), 10, 16, 0.4f);
    eng::Transform* t = list->transform();
    f.list = t;
    // Centred on the list's top edge, so half of the header stands above the card. At scale 2 it
    // covers 800 by 160.
    auto* head = ui::Box("HeadBk", t, {0.5f, 0.5f}, {0, size.y / 2}, {400, 80});
    head->transform()->SetLocalScale(eng::Vector3(2));
    ui::Picture("Ribbon", head->transform(), {0, 0}, {380, 75}, "Results/Ribbon", ribbon);
    ui::AddLabel(ui::Box("Title", head->transform(), {0.5f, 0.5f}, {0, 6}, {300, 55}), title, 35, Color::White(), 2.5f);
    f.headBk = head->transform();
    // Leaves 30 below the viewport: a size.y of 1400 with a viewportTop of 120 gives a height of
    // 1250, centred 745 below the top.
    const float viewportH = size.y - viewportTop - 30;
    eng::GameObject* viewport =
        ui::Box("ScrollList", t, {0.5f, 1}, {0, -viewportTop - viewportH / 2}, {size.x - 50, viewportH});
    ui::AddImage(viewport, "UI/Panel", Color(0.93f, 0.87f, 0.78f), true);
    viewport->AddComponent<eng::RectMask2D>()->padding = {6, 6, 6, 6};
    auto* scroll = viewport->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    eng::GameObject* grid = ui::Box("GridParent", viewport->transform(), {0.5f, 1}, {0, 0}, {size.x - 50, 100});
    f.grid = ui::RectOf(grid);
    // With the pivot on top, a change of height extends the grid downwards and the first row stays
    // put. The height of 100 only lasts until the grid is fitted to its tiles.
    f.grid->SetPivot({0.5f, 1});
    scroll->content = f.grid;
    f.scroll = scroll;
    f.turnOffBtn = ui::FlatButton("TurnOffBtn", t, {size.x / 2 - 60, size.y / 2 - 40}, {110, 110}, "Red", "", "Icons/Close");
    if (auto* icon = f.turnOffBtn->transform()->Find("Icon")) ui::RectOf(icon->gameObject())->SetAnchoredPosition({0, 0});
    return f;
}

}  // namespace cr
