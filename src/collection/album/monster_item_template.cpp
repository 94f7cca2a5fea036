// An album tile: a coloured card with a lighter inset, a pale card where the monster's picture
// arrives, the monster's name on a dark strip, and the lock or tick at the corner.
#include "collection/album/monster_item_handler.h"
#include "data/config.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

using eng::Color;

void BuildMonsterItem(eng::GameObject* root) {
    ui::RectOf(root)->SetSizeDelta({230, 300});
    auto* item = root->AddComponent<MonSterItemHandler>();
    eng::Transform* t = root->transform();
    item->bk = ui::AddImage(root, "UI/RoundRect", Config::lockMonsterBkColor);
    item->bk->type = eng::ImageType::Sliced;
    item->frame = ui::AddImage(ui::Fill("Frame", t, 8), "UI/RoundRect", Config::lockMonsterFrameColor);
    // Shown until the picture has arrived: a plain shape, so the opening frame rasterises no more text.
    ui::Picture("Waiting", t, {0, 22}, {190, 238}, "UI/RoundRect", Color(1, 1, 1, 0.35f));
    item->icon = ui::Picture("Icon", t, {0, 22}, {190, 238}, "", Color::White());
    item->icon->SetEnabled(false);
    auto* strip = ui::Picture("NameStrip", t, {0, -116}, {214, 56}, "UI/RoundRect", ui::palette::kPanelDark);
    item->nameText = ui::AddLabel(ui::Fill("NameText", strip->transform(), 4), "", 30, ui::palette::kCream, 2);
    item->isgn = ui::Picture("Isgn", t, {86, 122}, {70, 70}, "", Color::White());
    item->isgn->SetEnabled(false);
}

}  // namespace cr
