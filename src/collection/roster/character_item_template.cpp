// A roster tile: a coloured card with a lighter inset, the character's picture, a power strip at the
// bottom and the unlock mark (video, coin price or mission) as a pill over the picture's foot.
#include "collection/roster/character_item_handler.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::Transform;

eng::GameObject* Pill(const char* name, Transform* parent, const char* icon, const char* text, Color color,
                      eng::Text** label = nullptr) {
    auto* pill = ui::Picture(name, parent, {0, -58}, {220, 58}, "UI/RoundRect", color);
    Transform* t = pill->transform();
    ui::Picture("Icon", t, {-72, 0}, {48, 48}, icon, Color::White());
    eng::Text* l =
        ui::AddLabel(ui::Box("Text", t, {0.5f, 0.5f}, {22, 0}, {150, 54}), text, 34, Color::White(), 2);
    if (label) *label = l;
    return pill->gameObject();
}

}  // namespace

void BuildCharacterItem(eng::GameObject* root) {
    ui::RectOf(root)->SetSizeDelta({280, 340});
    auto* item = root->AddComponent<CharacterItemHandler>();
    auto* bk = root->AddComponent<eng::Image>();
    bk->sprite = "UI/RoundRect";
    bk->type = eng::ImageType::Sliced;
    item->itemBtn = root->AddComponent<eng::Button>();
    item->itemBtn->targetGraphic = bk;
    Transform* t = root->transform();
    item->unLockCap = ui::AddImage(ui::Fill("UnLockCap", t, 10), "UI/RoundRect");
    item->characterIcon = ui::Picture("CharacterIcon", t, {0, 36}, {220, 220}, "Icons/Default", Color::White());
    auto* strip = ui::Picture("Power", t, {0, -126}, {250, 64}, "UI/RoundRect", ui::palette::kPanelDark);
    ui::AddLabel(ui::Box("Label", strip->transform(), {0.5f, 0.5f}, {-56, 0}, {110, 56}), "战力", 32,
                 ui::palette::kCream, 0);
    item->powerText = ui::AddLabel(ui::Box("PowerText", strip->transform(), {0.5f, 0.5f}, {44, 0}, {120, 60}),
                                   "70", 40, ui::palette::kGoldText, 2);
    auto* worn = ui::Picture("EquipmentSign", t, {100, 140}, {76, 76}, "UI/Circle", Color(0.2f, 0.62f, 0.26f));
    ui::Picture("Tick", worn->transform(), {0, 0}, {52, 52}, "Icons/Tick", Color::White());
    item->equipmentSign = worn->gameObject();
    item->rewardSign = Pill("RewardSign", t, "Icons/Video", "免费解锁", Color(0.55f, 0.3f, 0.85f));
    eng::Text* price = nullptr;
    item->priceSign = Pill("PriceSign", t, "Icons/Coin", "0", Color(0.2f, 0.18f, 0.3f, 0.85f), &price);
    item->priceTextSign = price;
    price->gameObject()->SetName("PriceTextSign");
    item->missionSign = Pill("MissionSign", t, "Icons/Lock", "任务解锁", Color(0.35f, 0.38f, 0.48f));
}

}  // namespace cr
