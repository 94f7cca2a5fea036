// A card frame tile: a coloured card with a lighter inset, a sample card shown in the frame, the frame's
// name on a dark strip, and the unlock mark (video or coin price) as a pill over the card's foot.
#include "collection/card_frames/card_frame_item_handler.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::Transform;

eng::GameObject* Pill(const char* name, Transform* parent, const char* icon, const char* text, Color color,
                      eng::Text** label = nullptr) {
    auto* pill = ui::Picture(name, parent, {0, -52}, {220, 58}, "UI/RoundRect", color);
    Transform* t = pill->transform();
    ui::Picture("Icon", t, {-72, 0}, {48, 48}, icon, Color::White());
    eng::Text* l = ui::AddLabel(ui::Box("Text", t, {0.5f, 0.5f}, {22, 0}, {150, 54}), text, 34, Color::White(), 2);
    if (label) *label = l;
    return pill->gameObject();
}

}  // namespace

void BuildCardFrameItem(eng::GameObject* root) {
    ui::RectOf(root)->SetSizeDelta({280, 340});
    auto* item = root->AddComponent<CardFrameItemHandler>();
    auto* bk = root->AddComponent<eng::Image>();
    bk->sprite = "UI/RoundRect";
    bk->type = eng::ImageType::Sliced;
    item->itemBtn = root->AddComponent<eng::Button>();
    item->itemBtn->targetGraphic = bk;
    Transform* t = root->transform();
    item->unLockCap = ui::AddImage(ui::Fill("UnLockCap", t, 10), "UI/RoundRect");
    // A card of the table inside the frame, so the frame is seen as it will look on the road.
    ui::Picture("Sample", t, {0, 34}, {164, 206}, "CardFace/FrameSample", Color::White());
    item->cardFrameIcon = ui::Picture("CardFrameIcon", t, {0, 34}, {184, 230}, "CardFrame/Level0", Color::White());
    item->cardFrameIcon->type = eng::ImageType::Sliced;
    auto* strip = ui::Picture("Title", t, {0, -130}, {250, 56}, "UI/RoundRect", ui::palette::kPanelDark);
    item->titleText = ui::AddLabel(ui::Fill("TitleText", strip->transform(), 4), "", 34, ui::palette::kCream, 2);
    auto* used = ui::Picture("EquipmentSign", t, {100, 140}, {76, 76}, "UI/Circle", Color(0.2f, 0.62f, 0.26f));
    ui::Picture("Tick", used->transform(), {0, 0}, {52, 52}, "Icons/Tick", Color::White());
    item->equipmentSign = used->gameObject();
    item->rewardSign = Pill("RewardSign", t, "Icons/Video", "免费解锁", Color(0.55f, 0.3f, 0.85f));
    eng::Text* price = nullptr;
    item->priceSign = Pill("PriceSign", t, "Icons/Coin", "0", Color(0.2f, 0.18f, 0.3f, 0.85f), &price);
    item->priceTextSign = price;
    price->gameObject()->SetName("PriceTextSign");
}

}  // namespace cr
