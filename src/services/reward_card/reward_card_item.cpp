/*
 * Builds a reward card once, hidden, and lets Show and Hide reuse the same object.
 * BuildRewardCardItem gives the component its references to the picture, the name label and the
 * two rims, and Show fills these from its parameter. Both methods stop the running tweens before
 * they touch the transform.
 */
#include "services/reward_card/reward_card_item.h"

#include "platform/tween/tween.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

void RewardCardItem::Show(const RewardedParam& param) {
    // Both rims are set on each call, so a card shown at level 5 and then at level 4 with no Hide
    // between loses its golden rim.
    if (auto* g = purple.get()) g->SetActive(param.info.lv == 4);
    if (auto* g = golden.get()) g->SetActive(param.info.lv == 5);
    eng::Transform* t = transform();
    eng::Tweens::Kill(gameObject());
    // The start pose is set before the object becomes active, so the card isn't seen at its old
    // place or size before the tweens begin.
    t->SetLocalScale(eng::Vector3(0));
    t->SetLocalPosition({0, 0, 0});
    if (auto* img = card.get()) img->sprite = param.info.card;
    if (auto* label = name.get()) label->SetText(param.info.name);
    gameObject()->SetActive(true);
    eng::Tweens::DOLocalMove(t, param.pos, 0.25f);
    eng::Tweens::DOScale(t, param.scale, 0.25f);
}

void RewardCardItem::Hide() {
    eng::Tweens::Kill(gameObject());
    transform()->SetLocalScale(eng::Vector3(0));
    transform()->SetLocalPosition({0, 0, 0});
    gameObject()->SetActive(false);
    if (auto* g = purple.get()) g->SetActive(false);
    if (auto* g = golden.get()) g->SetActive(false);
}

namespace {

// A glowing rim around the card: the level mark.
eng::GameObject* Rim(const char* objectName, eng::Transform* parent, eng::Color color) {
    eng::GameObject* g = ui::Fill(objectName, parent, -12);
    ui::AddImage(g, "UI/Panel", color);
    // First among the siblings means drawn first, so the rim lies behind the card and only its
    // overhang shows.
    g->transform()->SetSiblingIndex(0);
    g->SetActive(false);
    return g;
}

}  // namespace

RewardCardItem* BuildRewardCardItem(const std::string& objectName, eng::Transform* parent,
                                    eng::Vector2 size) {
    eng::GameObject* root = ui::Box(objectName, parent, {0.5f, 0.5f}, {0, 0}, size);
    auto* item = root->AddComponent<RewardCardItem>();
    // The shadow is the card's own child, so that it flies and grows with it.
    ui::AddImage(ui::Box("Shadow", root->transform(), {0.5f, 0.5f}, {0, -10}, size + eng::Vector2(12, 12)), "UI/Panel",
                 eng::Color(0.05f, 0.03f, 0.12f, 0.35f));
    item->card = ui::AddImage(ui::Fill("Card", root->transform()), "CardBk/Purple");
    eng::GameObject* plate = ui::Box("NamePlate", root->transform(), {0.5f, 0}, {0, -36}, {size.x, 64});
    ui::AddImage(plate, "UI/Panel", ui::palette::kPanelDark);
    item->name = ui::Label("Name", plate->transform(), "", 36, ui::palette::kCream, 2);
    item->purple = Rim("Purple", root->transform(), eng::Color(0.72f, 0.4f, 1.f));
    item->golden = Rim("Golden", root->transform(), eng::Color(1.f, 0.8f, 0.2f));
    root->SetActive(false);
    return item;
}

}  // namespace cr
