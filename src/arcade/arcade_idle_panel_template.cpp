// The arcade panel's template on the 1080 x 1920 canvas: the joystick's touch area over the lower half,
// the coins and their video bonus at the top left, the three prop stocks with theirs at the top right,
// the zoom button at the bottom left and the leave button at the bottom right, the hint card, the spare
// overlays and the five sub-panels, each a dimmed window that the panel opens and closes. The windows keep
// to the band between the counters and the two bottom buttons, so that nothing of theirs lies over a
// counter or a button dimmed behind them.
#include <functional>

#include "arcade/arc_panel_hooks.h"
#include "arcade/arcade_idle_panel_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector2;
namespace pal = ui::palette;

UIParticleBurst* Flash(eng::Transform* parent, const char* name, const std::string& sprite) {
    auto* burst = ui::Box(name, parent, {0, 0.5f}, {55, 0}, {10, 10})->AddComponent<UIParticleBurst>();
    burst->sprite = sprite;
    burst->count = 10;
    burst->distance = 180;
    return burst;
}

// A dark counter bar with its picture on the left and the amount beside it.
eng::Text* Counter(GameObject* bar, const std::string& icon, const char* textName) {
    ui::AddImage(bar, "UI/Panel", pal::kPanelDark);
    ui::AddImage(ui::Box("Icon", bar->transform(), {0, 0.5f}, {50, 0}, {100, 100}), icon);
    return ui::AddLabel(ui::Box(textName, bar->transform(), {0.5f, 0.5f}, {35, 0}, {170, 90}), "0", 56,
                        pal::kGoldText, 3);
}

// A small green video button with the bonus it gives.
eng::Button* VideoButton(const char* name, eng::Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                         const std::string& text, eng::Text** label = nullptr) {
    GameObject* g = ui::Box(name, parent, anchor, pos, size);
    eng::Button* b = ui::AddButton(g, "Purple");
    ui::AddImage(ui::Box("Video", g->transform(), {0, 0.5f}, {size.y * 0.42f, 2}, {size.y * 0.62f, size.y * 0.62f}),
                 "Icons/Video");
    eng::Text* t = ui::AddLabel(ui::Box("Text", g->transform(), {0.5f, 0.5f}, {size.y * 0.3f, 2}, {size.x - size.y, size.y}),
                                text, static_cast<int>(size.y * 0.42f), pal::kGoldText, 3);
    if (label) *label = t;
    return b;
}

void BuildJoystick(ArcadeIdlePanelView* v, eng::Transform* root) {
    GameObject* area = ui::Box("Joystick", root, {0.5f, 0}, {0, 560}, {1080, 1120});
    ui::AddImage(area, "", Color(1, 1, 1, 0), true);
    GameObject* ring = ui::Box("Ring", area->transform(), {0.5f, 0}, {0, 300}, {320, 320});
    ui::AddImage(ring, "UI/Circle", Color(0.12f, 0.1f, 0.25f, 0.35f));
    ui::AddImage(ui::Fill("Rim", ring->transform(), 6), "UI/Circle", Color(1, 1, 1, 0.18f));
    GameObject* knob = ui::Box("Knob", ring->transform(), {0.5f, 0.5f}, {0, 0}, {140, 140});
    ui::DropShadow(knob, 4, 8, 0.3f);
    ui::AddImage(knob, "UI/Circle", Color(1, 0.97f, 0.9f, 0.95f));
    ui::AddImage(ui::Fill("Dot", knob->transform(), 40), "UI/Circle", Color(1, 0.62f, 0.2f));
    auto* stick = area->AddComponent<eng::Joystick>();
    stick->background = ui::RectOf(ring);
    stick->handle = ui::RectOf(knob);
    v->joystick = stick;
    GameObject* hand = ui::Box("TotHand", area->transform(), {0.5f, 0}, {90, 230}, {160, 160});
    ui::AddImage(hand, "Icons/Hand");
    hand->SetActive(false);
    v->totHand = hand->transform();
}

void BuildHud(ArcadeIdlePanelView* v, eng::Transform* root) {
    GameObject* coins = ui::Box("CoinBar", root, {0, 1}, {220, -110}, {360, 100});
    v->coinText = Counter(coins, "Icons/Coin", "CoinText");
    v->coinFlash = Flash(coins->transform(), "CoinFlash", "Icons/Coin");
    eng::Text* bonus = nullptr;
    v->coinReward = VideoButton("CoinReward", root, {0, 1}, {220, -230}, {300, 100}, "+200", &bonus);
    v->coinRewardText = bonus;
    for (int i = 0; i < 3; ++i) {
        const std::string lv = std::to_string(i + 1);
        const float y = -110.f - static_cast<float>(i) * 120.f;
        GameObject* bar = ui::Box("PropLv" + lv, root, {1, 1}, {-250, y}, {280, 100});
        v->propText[static_cast<size_t>(i)] = Counter(bar, "ArcIcons/Prop" + lv, ("PropLv" + lv + "_Text").c_str());
        v->propFlash[static_cast<size_t>(i)] = Flash(bar->transform(), "Flash", "ArcIcons/Prop" + lv);
        v->propReward[static_cast<size_t>(i)] =
            VideoButton(("PropLv" + lv + "_Reward").c_str(), root, {1, 1}, {-55, y}, {100, 100}, "");
    }
    // Level with the leave button, in the bottom left corner (the canvas is 1080 x 1920).
    v->zoomBtn = ui::IconButton("ZoomBtn", root, {-430, -810}, 130, "Blue", "ArcIcons/Zoom");
    GameObject* leave = ui::Box("PassLevelBtn", root, {1, 0}, {-200, 150}, {330, 150});
    v->passLevelBtn = ui::AddButton(leave, "Green");
    ui::AddImage(ui::Box("Icon", leave->transform(), {0, 0.5f}, {70, 4}, {100, 100}), "ArcIcons/Leave");
    ui::AddLabel(ui::Box("Text", leave->transform(), {0.5f, 0.5f}, {45, 4}, {220, 120}), "下一关", 64,
                 Color::White(), 4);
    v->guided = ui::Pointer("Guided", root, {1, 0}, {-200, 150}, "玩够了？点这里继续闯关！", {-230, 230});
}

void BuildHintCard(ArcadeIdlePanelView* v, eng::Transform* root) {
    eng::Image* dim = ui::Backdrop("TotPanel", root, 0.55f, false);
    v->totPanel = dim->gameObject();
    GameObject* card = ui::Window("Card", dim->transform(), {0, 60}, {880, 720}, nullptr, "小提示");
    auto hint = [&](const char* name, const char* icon, const char* text) {
        GameObject* g = ui::Fill(name, card->transform(), 60);
        ui::Picture("Icon", g->transform(), {0, 110}, {220, 220}, icon, Color::White());
        ui::TextAt("Text", g->transform(), {0, -110}, {720, 200}, text, 50, pal::kBrownInk);
        g->SetActive(false);
        return g;
    };
    v->guided_1 = hint("Guided_1", "Icons/Coin", "走到空地上，投入金币\n解锁卡牌工坊！");
    v->guided_2 = hint("Guided_2", "ArcIcons/Prop1", "道具做好啦！\n去抽卡台用道具抽取新卡牌吧！");
    v->guided_3 = hint("Guided_3", "ArcIcons/Cube", "背上原料送进工坊，\n做出道具卖给卡车换金币！");
    v->totConfirmBtn = ui::LabelButton("ConfirmBtn", card->transform(), {0, -290}, {380, 130}, "Green", "知道了");
}

void BuildSpares(ArcadeIdlePanelView* v, eng::Transform* root) {
    const char* names[] = {"CollectRewardPanel", "GoldCardRewardPanel", "CoinFreePanel", "LessCoinPanel"};
    const char* titles[] = {"领取奖励", "金卡奖励", "免费金币", "金币不足"};
    for (size_t i = 0; i < 4; ++i) {
        eng::Image* dim = ui::Backdrop(names[i], root, 0.6f, false);
        GameObject* w = ui::Window("Window", dim->transform(), {0, 0}, {760, 560}, nullptr, titles[i]);
        v->spareOverlays[i] = dim->gameObject();
        v->spareButtons[i] = ui::LabelButton("Btn", w->transform(), {0, -160}, {360, 130}, "Green", "好的");
    }
}

// The middle of the band the sub-panels' windows keep to: above the bottom buttons (up to 235 from the
// bottom), below the lowest counter (1510 from the bottom) with room for the title ribbon (75 over the top).
constexpr float kSubY = (235.f + 1510.f - 75.f) * 0.5f - 960.f;

// `frame` adds the panel's own parts to the window before the part that owns the items fills it.
ArcSubPanel Sub(ArcadeIdlePanelView* v, eng::Transform* root, const char* name, const char* title, ArcSub which,
                Vector2 size, const std::function<void(eng::Transform*)>& frame = {}) {
    eng::Image* dim = ui::Backdrop(name, root, 0.6f, false);
    GameObject* content = ui::Box("Content", dim->transform(), {0.5f, 0.5f}, {0, kSubY}, size);
    GameObject* window = ui::Window("Window", content->transform(), {0, 0}, size, nullptr, title);
    eng::Button* close =
        ui::IconButton("CloseBtn", content->transform(), {size.x * 0.5f - 40, size.y * 0.5f - 30}, 110, "Red",
                       "Icons/Close", false);
    if (frame) frame(window->transform());
    auto& hooks = eng::Context::Current().Service<ArcPanelHooks>()[which];
    if (hooks.build) hooks.build(*v, window->transform());
    return {dim, content->transform(), close};
}

void BuildSubs(ArcadeIdlePanelView* v, eng::Transform* root) {
    v->sellPanel = Sub(v, root, "SellPanel", "出售道具", ArcSub::Sell, {940, 1180});
    v->propPanel = Sub(v, root, "PropPanel", "放入道具", ArcSub::Props, {900, 760}, [v](eng::Transform* face) {
        for (int lv = 1; lv <= 2; ++lv) {
            GameObject* group = ui::Fill("PropLv" + std::to_string(lv), face, 40);
            (lv == 1 ? v->propLv1 : v->propLv2) = group;
        }
    });
    v->upgradePanel = Sub(v, root, "ArcUpgradePanel", "能力升级", ArcSub::Upgrade, {940, 1100});
    v->cardDrawPanel = Sub(v, root, "CardDrawPanel", "抽卡", ArcSub::CardDraw, {960, 1180});
    v->cardGamePanel = Sub(v, root, "ArcCardGamePanel", "拍卡比赛", ArcSub::CardGame, {940, 1180});
}

}  // namespace

void BuildArcadeIdlePanel(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<ArcadeIdlePanelView>();
    v->SetCanvasLayer(1);
    BuildJoystick(v, root->transform());
    BuildHud(v, root->transform());
    BuildHintCard(v, root->transform());
    BuildSpares(v, root->transform());
    BuildSubs(v, root->transform());
}

}  // namespace cr
