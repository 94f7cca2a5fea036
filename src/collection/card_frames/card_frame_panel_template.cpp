// The card frames' layout over the menu: a dim, a cream list with a purple ribbon, a line telling what a
// frame does, and a scrolling grid of three tiles a row.
#include "collection/card_frames/card_frame_panel.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

void BuildCardFramePanel(eng::GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* view = root->AddComponent<CardFramePanelView>();
    view->SetCanvasLayer(3);
    const TileListFrame f =
        BuildTileListFrame(root, "CardList", {1000, 960}, "卡框", eng::Color(0.62f, 0.38f, 0.9f), 150);
    f.Into(*view, view->cardList, view->turnOffBtn);
    ui::TextAt("Hint", f.list, {0, 385}, {800, 60}, "为道路上的卡牌换上新卡框", 36, ui::palette::kBrownInk);
}

}  // namespace cr
