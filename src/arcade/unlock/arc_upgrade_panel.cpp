// The upgrade sub-panel's content: one card per upgrade, stacked in the window, each with its picture, its
// name and what a level gives, its level, and a button showing either the price (green, with a coin) or a
// free level by video (purple).
#include "arcade/arcade_idle_panel_view.h"
#include "arcade/unlock/arc_upgrade_item.h"
#include "arcade/unlock/unlock_install.h"
#include "shell/widgets/ui_builder.h"

namespace cr::arc {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

// What sets one card apart from the others; Card supplies the shared layout.
struct UpgradeLook {
    const char* icon;
    Color tint;
    const char* title;
    const char* effect;
};

// The entries follow ArcUpgradeItem's types shifted by one: type 1 reads entry 0, walking speed,
// and type 3 reads entry 2, sell price. Reordering them would put a wrong picture and text on an
// upgrade.
constexpr UpgradeLook kLooks[] = {{"Icons/ArrowRight", {0.25f, 0.62f, 0.95f}, "移动速度", "每级走得快 5%"},
                                  {"Icons/Plus", {0.3f, 0.78f, 0.35f}, "背包容量", "每级多背 1 个原料"},
                                  {"Icons/Coin", {1.f, 0.7f, 0.15f}, "售卖价格", "每件道具多卖 1 金币"}};

// One face of the button: its colour, a picture and a label.
GameObject* Face(const char* name, eng::Transform* button, const char* colour, const char* icon,
                 const std::string& text, eng::Text** label) {
    // Both faces fill the same button, and ArcUpgradeItem::Refresh keeps just one of them active.
    GameObject* g = ui::Fill(name, button);
    ui::AddImage(g, std::string("Button/") + colour);
    ui::Picture("Icon", g->transform(), {-85, 4}, {76, 76}, icon, Color::White());
    eng::Text* t = ui::TextAt("Text", g->transform(), {35, 4}, {170, 100}, text, 50, Color::White(), 3);
    // Handed back only to a caller that will change the text later.
    if (label) *label = t;
    return g;
}

ArcUpgradeItem* Card(eng::Transform* face, int type, float y) {
    // The type must be 1 to 3, since it is used as an index without a check.
    const UpgradeLook& look = kLooks[type - 1];
    GameObject* card = ui::Box("Upgrade" + std::to_string(type), face, {0.5f, 0.5f}, {0, y}, {840, 285});
    ui::AddImage(card, "UI/Panel", Color::White());
    eng::Transform* t = card->transform();
    ui::Picture("IconDisc", t, {-315, 0}, {170, 170}, "UI/Circle", look.tint);
    ui::Picture("Icon", t, {-315, 0}, {104, 104}, look.icon, Color::White());
    ui::TextAt("Title", t, {-55, 62}, {330, 70}, look.title, 54, pal::kBrownInk);
    ui::TextAt("Effect", t, {-55, 0}, {330, 50}, look.effect, 32, Color(0.5f, 0.44f, 0.4f));
    GameObject* btn = ui::Box("UpgradeBtn", t, {0.5f, 0.5f}, {265, -5}, {290, 140});
    ui::AddImage(btn, "", Color(1, 1, 1, 0), true);
    auto* item = card->AddComponent<ArcUpgradeItem>();
    item->type = type;
    // ArcUpgradeItem::Awake attaches the click through this reference, so it has to be set by the
    // time Awake runs.
    item->button = btn->AddComponent<eng::Button>();
    // The level here and the price below are starting texts that Refresh replaces with the
    // recorded values.
    item->text_BuffLv =
        ui::TextAt("BuffLv", t, {-55, -64}, {330, 60}, "0级", 44, Color(0.95f, 0.5f, 0.12f), 0);
    eng::Text* price = nullptr;
    item->obj_Price = Face("Price", btn->transform(), "Green", "Icons/Coin", "0", &price);
    item->text_Price = price;
    // The video label never changes, so no pointer to it is kept.
    item->obj_Video = Face("Video", btn->transform(), "Purple", "Icons/Video", "免费", nullptr);
    return item;
}

}  // namespace

// This only stores two callbacks; the cards come into being when build is called with the
// sub-panel's face.
void HookUpgradePanel(ArcPanelHooks& hooks) {
    ArcSubHooks& sub = hooks[ArcSub::Upgrade];
    sub.build = [](ArcadeIdlePanelView&, eng::Transform* face) {
        // The centres lie at 235, -70 and -375. With cards 285 high, the step of 305 leaves a gap
        // of 20 between them.
        for (int type = 1; type <= 3; ++type) Card(face, type, 235.f - 305.f * static_cast<float>(type - 1));
    };
    // Coins and levels may have changed since the cards were last shown, so each one reads the
    // records again on opening.
    sub.onOpen = [](ArcadeIdlePanelView& v) {
        if (auto* content = v.upgradePanel.content.get())
            for (auto* item : content->gameObject()->GetComponentsInChildren<ArcUpgradeItem>(true)) item->Refresh();
    };
}

}  // namespace cr::arc
