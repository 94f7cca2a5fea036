/*
 * Builds the parts that unlockable tiles share: the card that doubles as a button, the cap over
 * it, the in-use tick and the pills for video and price. The functions only create widgets and
 * return pointers to them; the templates in the header copy these into an item's fields. Which
 * marks show is left to the item.
 */
#include "collection/tile_list/unlock_tile.h"

namespace cr {

using eng::Color;
using eng::Transform;

UnlockTileBase AddUnlockTileBase(eng::GameObject* root) {
    auto* bk = root->AddComponent<eng::Image>();
    bk->sprite = "UI/RoundRect";
    bk->type = eng::ImageType::Sliced;
    UnlockTileBase base;
    base.button = root->AddComponent<eng::Button>();
    // Makes the button tint the card background rather than some other graphic.
    base.button->targetGraphic = bk;
    // The cap is added before the marks are built, so later children draw over it.
    base.cap = ui::AddImage(ui::Fill("UnLockCap", root->transform(), 10), "UI/RoundRect");
    return base;
}

eng::GameObject* UnlockPill(const char* name, Transform* parent, float y, const char* icon, const char* text,
                            Color color, eng::Text** label) {
    auto* pill = ui::Picture(name, parent, {0, y}, {220, 58}, "UI/RoundRect", color);
    Transform* t = pill->transform();
    ui::Picture("Icon", t, {-72, 0}, {48, 48}, icon, Color::White());
    eng::Text* l =
        ui::AddLabel(ui::Box("Text", t, {0.5f, 0.5f}, {22, 0}, {150, 54}), text, 34, Color::White(), 2);
    if (label) *label = l;
    return pill->gameObject();
}

UnlockMarks BuildUnlockMarks(Transform* tile, float pillY) {
    UnlockMarks marks;
    auto* used =
        ui::Picture("EquipmentSign", tile, {100, 140}, {76, 76}, "UI/Circle", Color(0.2f, 0.62f, 0.26f));
    ui::Picture("Tick", used->transform(), {0, 0}, {52, 52}, "Icons/Tick", Color::White());
    marks.equipment = used->gameObject();
    marks.reward =
        UnlockPill("RewardSign", tile, pillY, "Icons/Video", "免费解锁", Color(0.55f, 0.3f, 0.85f));
    // Both pills stand at the same height and would overlap, so an item should show one at a time.
    // The "0" stands until the item sets its price.
    marks.price = UnlockPill("PriceSign", tile, pillY, "Icons/Coin", "0", Color(0.2f, 0.18f, 0.3f, 0.85f),
                             &marks.priceText);
    // UnlockPill names its label "Text"; a lookup under this tile must use the new name.
    marks.priceText->gameObject()->SetName("PriceTextSign");
    return marks;
}

}  // namespace cr
