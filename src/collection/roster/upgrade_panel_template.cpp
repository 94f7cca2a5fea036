// The arcade upgrade corner's layout: a compact card low on the screen, three items side by side (an icon
// disc, the name, the level, and a coin button or a video button) and a close button. The card stands
// between the arcade panel's two bottom buttons and the avatar in the middle of the screen, covering
// neither.
#include "collection/roster/roster_art.h"
#include "collection/roster/upgrade_panel.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;

struct ItemLook {
    const char* icon;
    Color tint;
    const char* title;
};

constexpr ItemLook kItems[] = {{"Icons/ArrowRight", {0.25f, 0.62f, 0.95f}, "移动速度"},
                               {"Icons/Plus", {0.3f, 0.78f, 0.35f}, "背包容量"},
                               {"Icons/Coin", {1.f, 0.78f, 0.2f}, "售卖价格"}};

UpgradeItemHandler* BuildItem(eng::Transform* parent, int type, float x) {
    const ItemLook& look = kItems[type - 1];
    auto* card = ui::Picture(("Item" + std::to_string(type)).c_str(), parent, {x, -20}, {300, 420},
                          "UI/RoundRect", Color(1, 1, 1, 0.96f));
    eng::Transform* t = card->transform();
    auto* item = card->gameObject()->AddComponent<UpgradeItemHandler>();
    item->type = type;
    ui::Picture("IconDisc", t, {0, 110}, {140, 140}, "UI/Circle", look.tint);
    ui::Picture("Icon", t, {0, 110}, {90, 90}, look.icon, Color::White());
    ui::AddLabel(ui::Box("Title", t, {0.5f, 0.5f}, {0, 12}, {280, 60}), look.title, 44,
                 Color(0.24f, 0.18f, 0.36f), 0);
    item->levelText = ui::AddLabel(ui::Box("Level", t, {0.5f, 0.5f}, {0, -44}, {200, 50}), "0级", 36,
                                   Color(0.48f, 0.42f, 0.55f), 0);
    auto* buy = ui::FlatButton("BuyButton", t, {0, -140}, {250, 110}, "Green", "", "Icons/Coin");
    item->priceText = buy->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>();
    ui::FlatButton("Reward", t, {0, -140}, {250, 110}, "Purple", "免费", "Icons/Video");
    return item;
}

}  // namespace

void BuildUpgradePanel(eng::GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* view = root->AddComponent<UpgradePanelView>();
    view->SetCanvasLayer(3);
    auto* content =
        ui::Picture("Content", root->transform(), {0, -400}, {1000, 600}, "UI/Panel", Color(1, 0.95f, 0.86f));
    content->type = eng::ImageType::Sliced;
    content->raycastTarget = true;
    ui::DropShadow(content->gameObject(), 10, 16, 0.4f);
    eng::Transform* t = content->transform();
    roster::Ribbon(t, {0, 290}, "能力升级", Color(0.3f, 0.7f, 0.4f), 0.8f);
    for (int type = 1; type <= 3; ++type)
        view->upgradeItems.emplace_back(BuildItem(t, type, (type - 2) * 320.f));
    view->turnOffBtn = ui::FlatButton("TurnOffBtn", t, {445, 255}, {100, 100}, "Red", "", "Icons/Close");
    if (auto* icon = view->turnOffBtn->transform()->Find("Icon"))
        ui::RectOf(icon->gameObject())->SetAnchoredPosition({0, 0});
}

}  // namespace cr
