// A card frame tile: a coloured card with a lighter inset, a sample card shown in the frame, the frame's
// name on a dark strip, and the unlock mark (video or coin price) as a pill over the card's foot.
#include "collection/card_frames/card_frame_item_handler.h"
#include "collection/tile_list/unlock_tile.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

using eng::Color;
using eng::Transform;

void BuildCardFrameItem(eng::GameObject* root) {
    auto* item = BuildUnlockTile<CardFrameItemHandler>(root);
    Transform* t = root->transform();
    // A card of the table inside the frame, so the frame is seen as it will look on the road.
    ui::Picture("Sample", t, {0, 34}, {164, 206}, "CardFace/FrameSample", Color::White());
    item->cardFrameIcon = ui::Picture("CardFrameIcon", t, {0, 34}, {184, 230}, "CardFrame/Level0", Color::White());
    item->cardFrameIcon->type = eng::ImageType::Sliced;
    auto* strip = ui::Picture("Title", t, {0, -130}, {250, 56}, "UI/RoundRect", ui::palette::kPanelDark);
    item->titleText = ui::AddLabel(ui::Fill("TitleText", strip->transform(), 4), "", 34, ui::palette::kCream, 2);
    AddUnlockMarks(item, -52);
}

}  // namespace cr
