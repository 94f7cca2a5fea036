// A roster tile: a coloured card with a lighter inset, the character's picture, a power strip at the
// bottom and the unlock mark (video, coin price or mission) as a pill over the picture's foot.
#include "collection/roster/character_item_handler.h"
#include "collection/tile_list/unlock_tile.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

using eng::Color;
using eng::Transform;

void BuildCharacterItem(eng::GameObject* root) {
    auto* item = BuildUnlockTile<CharacterItemHandler>(root);
    Transform* t = root->transform();
    item->characterIcon = ui::Picture("CharacterIcon", t, {0, 36}, {220, 220}, "Icons/Default", Color::White());
    auto* strip = ui::Picture("Power", t, {0, -126}, {250, 64}, "UI/RoundRect", ui::palette::kPanelDark);
    ui::AddLabel(ui::Box("Label", strip->transform(), {0.5f, 0.5f}, {-56, 0}, {110, 56}), "战力", 32,
                 ui::palette::kCream, 0);
    item->powerText = ui::AddLabel(ui::Box("PowerText", strip->transform(), {0.5f, 0.5f}, {44, 0}, {120, 60}),
                                   "70", 40, ui::palette::kGoldText, 2);
    AddUnlockMarks(item, -58);
    item->missionSign =
        UnlockPill("MissionSign", t, -58, "Icons/Lock", "任务解锁", Color(0.35f, 0.38f, 0.48f));
}

}  // namespace cr
