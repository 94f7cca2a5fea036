// The main menu's template, laid out on the 1080 x 1920 canvas: a coin counter and the settings and
// badge buttons along the top, the level title, two columns of side buttons, the video bonus and the big
// start button at the bottom, and the two tutorial hints.
#include "frontend/menu/menu_panel_view.h"
#include "shell/widgets/ui_builder.h"
#include "shell/widgets/ui_particle_burst.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector2;
namespace pal = ui::palette;

// A round icon button of the top bar.
eng::Button* TopButton(const char* name, eng::Transform* parent, Vector2 pos, const char* color,
                       const char* icon) {
    // The top bar's buttons hang from the top left corner. Their x positions 95, 245 and 395 are
    // 150 apart, which leaves 20 between tiles 130 wide. The icon is inset by 22 on each side, so
    // it is 86 across.
    GameObject* g = ui::Box(name, parent, {0, 1}, pos, {130, 130});
    ui::DropShadow(g, 4, 8, 0.3f);
    eng::Button* b = ui::AddButton(g, color);
    ui::AddImage(ui::Fill("Icon", g->transform(), 22), icon);
    return b;
}

// A side button: a rounded tile with an icon and its name.
eng::Button* SideButton(const char* name, eng::Transform* column, int row, const char* color,
                        const char* icon, const char* caption) {
    // Rows count down from the column's top in steps of 215: row 0 is at -95, row 1 at -310, row 2
    // at -525. A tile is 180 high, so 35 stays free between neighbours. A fourth row would be at
    // -740, below the column's 640.
    GameObject* g = ui::Box(name, column, {0.5f, 1}, {0, -95.f - row * 215.f}, {180, 180});
    eng::Button* b = ui::AddButton(g, color);
    ui::AddImage(ui::Box("Icon", g->transform(), {0.5f, 0.5f}, {0, 20}, {110, 110}), icon);
    ui::AddLabel(ui::Box("Text", g->transform(), {0.5f, 0}, {0, 34}, {180, 50}), caption, 38, Color::White(),
                 3);
    return b;
}

// Builds a tutorial hint as a tiny holder with a text bubble and a pointing hand as its children.
// `pos` is the spot to point at, and `bubbleOffset` moves the bubble away from it, so a hint near
// a screen edge can keep its text on the canvas.
GameObject* Hint(const char* name, eng::Transform* parent, Vector2 anchor, Vector2 pos, const char* text,
                 Vector2 bubbleOffset) {
    GameObject* g = ui::Box(name, parent, anchor, pos, {10, 10});
    GameObject* bubble = ui::Box("Bubble", g->transform(), {0.5f, 0.5f}, bubbleOffset, {520, 110});
    ui::DropShadow(bubble, 4, 8, 0.3f);
    ui::AddImage(bubble, "UI/Panel", pal::kCream);
    ui::AddLabel(ui::Fill("Text", bubble->transform(), 10), text, 44, pal::kInk, 0);
    GameObject* hand = ui::Box("Hand", g->transform(), {0.5f, 0.5f}, {40, -60}, {150, 150});
    ui::AddImage(hand, "Icons/Hand");
    hand->transform()->SetLocalEulerAngles({0, 0, 20});
    // Hints start hidden. Bubble and hand are children of the holder, so switching the holder
    // shows or hides them together.
    g->SetActive(false);
    return g;
}

// Fills the view's fields for the top bar and the title. The texts "0" and "第1关" only hold the
// place until the mediator refreshes them.
void BuildTop(MenuPanelView* v, eng::Transform* root) {
    v->setBtn = TopButton("SetBtn", root, {95, -110}, "Gray", "Icons/Gear");
    v->badgeBtn = TopButton("BadgeBtn", root, {245, -110}, "Purple", "Icons/Medal");
    v->monsterListBtn = TopButton("MonsterListBtn", root, {395, -110}, "Green", "Icons/Album");
    GameObject* coins = ui::Box("CoinBar", root, {1, 1}, {-220, -110}, {360, 100});
    ui::AddImage(coins, "UI/Panel", pal::kPanelDark);
    ui::AddImage(ui::Box("CoinIcon", coins->transform(), {0, 0.5f}, {10, 0}, {110, 110}), "Icons/Coin");
    v->text_Coins = ui::AddLabel(ui::Box("Text_Coins", coins->transform(), {0.5f, 0.5f}, {40, 0}, {230, 90}),
                                 "0", 56, pal::kGoldText, 3);
    // Same anchor and offset as the coin icon, so the burst starts at the coin; move the two
    // together.
    GameObject* flash = ui::Box("CoinFlash", coins->transform(), {0, 0.5f}, {10, 0}, {10, 10});
    v->coinFlash = flash->AddComponent<UIParticleBurst>();

    GameObject* title = ui::Box("LevelTitle", root, {0.5f, 1}, {0, -330}, {560, 150});
    ui::DropShadow(title, 6, 12, 0.35f);
    ui::AddImage(title, "Button/Orange");
    v->levelText = ui::AddLabel(ui::Fill("LevelText", title->transform(), 8), "第1关", 86, Color::White(), 5);
}

// Builds the two columns, mirrored at 120 from the left and right edges. From top to bottom, left
// then right, the tiles follow the order the mediator documents for its `buttons`.
void BuildSides(MenuPanelView* v, eng::Transform* root) {
    GameObject* left = ui::Box("LeftButtons", root, {0, 0.5f}, {120, 40}, {200, 640});
    v->kakuBtn = SideButton("KakuBtn", left->transform(), 0, "Blue", "Icons/Book", "卡库");
    v->missionBtn = SideButton("MissionBtn", left->transform(), 1, "Green", "Icons/Scroll", "任务");
    // The dot is a child of the mission button, so it hides with it, and the button has to be
    // built first. The view keeps the whole dot, so its "!" goes on and off with it.
    GameObject* dot = ui::Box("MissionIndicator", v->missionBtn->transform(), {1, 1}, {-18, -18}, {52, 52});
    ui::AddImage(dot, "Badge/Dot");
    ui::Label("Mark", dot->transform(), "!", 36, Color::White(), 0);
    v->missionIndicator = dot;
    v->cardFrameBtn = SideButton("CardFrameBtn", left->transform(), 2, "Purple", "Icons/CardFrame", "卡框");
    GameObject* right = ui::Box("RightButtons", root, {1, 0.5f}, {-120, 40}, {200, 640});
    v->arcadeIdleBtn = SideButton("ArcadeIdleBtn", right->transform(), 0, "Yellow", "Icons/Arcade", "乐园");
    v->playerUpgrageBtn =
        SideButton("PlayerUpgrageBtn", right->transform(), 1, "Red", "Icons/Upgrade", "升级");
    v->playerListBtn = SideButton("PlayerListBtn", right->transform(), 2, "Blue", "Icons/Roster", "角色");
}

void BuildBottom(MenuPanelView* v, eng::Transform* root) {
    GameObject* reward = ui::Box("RewardBtn", root, {0.5f, 0}, {0, 560}, {440, 130});
    ui::DropShadow(reward, 4, 10, 0.3f);
    v->rewardBtn = ui::AddButton(reward, "Purple");
    ui::AddImage(ui::Box("Video", reward->transform(), {0, 0.5f}, {75, 4}, {100, 100}), "Icons/Video");
    ui::AddImage(ui::Box("Coin", reward->transform(), {1, 0.5f}, {-70, 4}, {84, 84}), "Icons/Coin");
    v->text_CoinReward =
        ui::AddLabel(ui::Box("Text_CoinReward", reward->transform(), {0.5f, 0.5f}, {0, 4}, {220, 100}),
                     "+200", 60, pal::kGoldText, 4);

    GameObject* start = ui::Box("StartBtn", root, {0.5f, 0}, {0, 330}, {660, 200});
    ui::DropShadow(start, 8, 14, 0.4f);
    v->startBtn = ui::AddButton(start, "Green");
    ui::AddLabel(ui::Fill("Text", start->transform(), 10), "开始游戏", 96, Color::White(), 5);
    // Sits at the start button's height, 150 right of its centre. The bubble's -150 brings it back
    // to the middle, and its 400 lifts it to 730, above the reward button at 560.
    v->guided_1 = Hint("Guided_1", root, {0.5f, 0}, {150, 330}, "点击按钮，开始冒险！", {-150, 400});
    // Points at the arcade tile: the right column is centred at 40 and 640 high, so its top is at
    // 360, and row 0 lies 95 lower, at 265. Moving the column or its rows means moving this too.
    // The bubble's centre ends up 450 from the right edge, so its 520 width fits.
    v->guided_2 = Hint("Guided_2", root, {1, 0.5f}, {-120, 265}, "去乐园赚金币吧！", {-330, -170});
}

}  // namespace

// The view is added first because the builders write their parts into it. The hints come last in
// BuildBottom, since later siblings draw over earlier ones.
void BuildMenuPanel(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<MenuPanelView>();
    BuildTop(v, root->transform());
    BuildSides(v, root->transform());
    BuildBottom(v, root->transform());
}

}  // namespace cr
