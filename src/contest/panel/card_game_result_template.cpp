// The result screen's layout: the outcome emblem, the multiplier pin with the claim button, the coins
// and materials lines, the lost cards with the take-back button, the won-cards button, leave and
// repeat; over it the card-choice overlay and the take-back confirmation. Then the free-cards offer.
#include <cmath>

#include "contest/panel/card_game_result_panel.h"
#include "contest/panel/card_game_templates.h"
#include "services/reward_card/finish_card_item.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

using eng::Color;
using eng::GameObject;

namespace {

// The half wheel of multipliers; the pin turns about its base from 0 (right) to 180 degrees (left).
void BuildMultiplier(CardGameResultPanel* r, eng::Transform* t) {
    GameObject* g = ui::Box("Obj_Multiplier", t, {0.5f, 0.5f}, {0, 250}, {700, 300});
    r->obj_Multiplier = g;
    // A zero-size group whose origin is shared by the badges, the pin and the hub, so all of them
    // are placed around one centre.
    GameObject* dial = ui::Box("Dial", g->transform(), {0.5f, 0.5f}, {0, -40}, {0, 0});
    struct Mark {
        float angle;
        const char* text;
        const char* color;
    };
    // Each angle lies inside the band where UpdateMutiNum gives the same multiplier, for example
    // 56 within 40 to 73. Move a mark or a band and the other must follow, or the pin will point
    // at a number that isn't paid.
    for (Mark m : {Mark{20, "2X", "Blue"}, Mark{56, "3X", "Purple"}, Mark{90, "5X", "Red"},
                   Mark{120, "3X", "Purple"}, Mark{158, "2X", "Blue"}}) {
        const float a = m.angle * 3.14159265f / 180;
        // The badges lie on an ellipse 250 wide and 190 high from its centre: the mark at 90
        // degrees lands at (0, 190), the one at 56 at about (140, 158).
        GameObject* badge = ui::Box(std::string("Mark") + m.text, dial->transform(), {0.5f, 0.5f},
                                    {250 * std::cos(a), 190 * std::sin(a)}, {104, 104});
        ui::AddImage(badge, std::string("Badge/") + m.color);
        ui::Label("Text", badge->transform(), m.text, 40, Color::White(), 3);
    }
    // The pin has no size of its own and is what gets rotated. The needle, 170 long and centred at
    // 85, runs from 0 to 170, so its base stays on the centre at any angle.
    GameObject* pin = ui::Box("Obj_Pin", dial->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    ui::AddImage(ui::Box("Needle", pin->transform(), {0.5f, 0.5f}, {85, 0}, {170, 18}), "UI/Panel",
                 Color(0.95f, 0.3f, 0.25f));
    // Built after the pin so that it covers the needle's base, and under the dial so that it does
    // not turn.
    ui::AddImage(ui::Box("Hub", dial->transform(), {0.5f, 0.5f}, {0, 0}, {50, 50}), "UI/Circle",
                 Color(0.35f, 0.2f, 0.12f));
    r->obj_Pin = pin->transform();
    r->multiplierText = ui::TextAt("MultiplierText", g->transform(), {-90, -95}, {160, 70}, "2X", 52,
                                   ui::palette::kRibbon, 0);
    ui::AddImage(ui::Box("Coin", g->transform(), {0.5f, 0.5f}, {30, -95}, {64, 64}), "Icons/Coin");
    // The starting texts fit the pin at rest: angle 0 gives 2X, and a win's 10 coins make 20.
    r->coinText =
        ui::TextAt("CoinText", g->transform(), {120, -95}, {140, 70}, "20", 56, Color(0.9f, 0.55f, 0.05f), 0);
}

// Builds one row. The returned object is what the panel shows or hides; the label goes out through
// `text` and stays empty until SetUp writes it. The icon lies on top of the label, at the gap left
// in its wording.
GameObject* Line(const char* name, eng::Transform* t, float y, const char* icon, eng::Ref<eng::Text>& text) {
    GameObject* g = ui::Box(name, t, {0.5f, 0.5f}, {0, y}, {640, 86});
    ui::AddImage(g, "UI/Panel", ui::palette::kWell);
    text = ui::TextAt("Text", g->transform(), {0, 0}, {600, 80}, "", 46, ui::palette::kBrownInk, 0);
    ui::AddImage(ui::Box("Icon", g->transform(), {0.5f, 0.5f}, {92, 0}, {64, 64}), icon);
    return g;
}

void BuildLoss(CardGameResultPanel* r, eng::Transform* t) {
    // Takes the same place as the multiplier. The two don't collide, because SetUp shows that one
    // only on a win and this one only on a loss.
    GameObject* outs = ui::Box("Obj_Outs", t, {0.5f, 0.5f}, {0, 250}, {760, 300});
    r->obj_Outs = outs;
    ui::TextAt("Title", outs->transform(), {0, 120}, {700, 60}, "失去的卡牌", 46, Color(0.8f, 0.25f, 0.2f),
               0);
    // Pointers to the panel's three separate refs, so that the loop can fill them by index.
    eng::Ref<eng::Image>* images[] = {&r->outImg_1, &r->outImg_2, &r->outImg_3};
    for (int i = 0; i < 3; ++i) {
        // The step of 210 is the one SetUpLoss uses when it centres fewer cards; it changes x
        // only, so the -30 set here remains. The cross is a child of the card and moves and hides
        // with it.
        GameObject* card = ui::Box("OutImg_" + std::to_string(i + 1), outs->transform(), {0.5f, 0.5f},
                                   {(i - 1) * 210.f, -30}, {176, 220});
        *images[i] = ui::AddImage(card, "CardBk/Purple");
        ui::AddImage(ui::Box("Cross", card->transform(), {1, 1}, {-14, -14}, {64, 64}), "Icons/Close");
    }
    // The panel switches this wrapper rather than the button, so everything built under it goes at
    // once.
    GameObject* take = ui::Box("Obj_TakeBtn", t, {0.5f, 0.5f}, {0, 20}, {520, 120});
    r->obj_TakeBtn = take;
    r->takeBtn = ui::LabelButton("TakeBtn", take->transform(), {0, 0}, {520, 120}, "Purple", "取回卡牌",
                                 "Icons/Video");
}

void BuildCardOverlay(CardGameResultPanel* r, eng::Transform* t) {
    // The window is a child of the backdrop, which is why opening and closing only has to switch
    // the backdrop's object. The window's rectangle is kept apart because it is scaled while the
    // backdrop fades.
    r->cardReward = ui::Backdrop("CardReward", t, 0.6f, false);
    // As large as the result window behind it, whose buttons would otherwise peek out under it.
    GameObject* w = ui::Window("CardContent", r->cardReward->transform(), {0, -40}, {1000, 1200}, nullptr,
                               "翻开奖励卡牌");
    r->cardContent = ui::RectOf(w);
    ui::TextAt("Hint", w->transform(), {0, 300}, {900, 60}, "第一张免费，更多卡牌看视频领取", 40,
               ui::palette::kBrownInk, 0);
    // The cards stand at -310, 0 and 310; being 250 wide, they leave 60 between neighbours. The
    // number three is also built into UpdateCards, which offers the receive button for a count of
    // 1 or 2. The list is appended to, so build this overlay once per panel.
    for (int i = 0; i < 3; ++i)
        r->cardRewards.emplace_back(BuildFinishCardItem("FinishCardItem_" + std::to_string(i), w->transform(),
                                                        {(i - 1) * 310.f, 40}, {250, 312}));
    // Kept as game objects because the panel shows and hides them; Awake looks up the Button on
    // each to bind its click.
    r->rewardCancelBtn = ui::LabelButton("RewardCancelBtn", w->transform(), {-220, -365}, {360, 130}, "Gray",
                                         "收下", {}, false)
                             ->gameObject();
    r->rewardReceiveBtn = ui::LabelButton("RewardReceiveBtn", w->transform(), {220, -365}, {380, 130},
                                          "Purple", "全部翻开", "Icons/Video", false)
                              ->gameObject();
    // Points at the middle card. UpdateCards swaps it for guide_2, at the cancel button, once the
    // count is above 0.
    r->guide_1 = ui::Pointer("Guide_1", w->transform(), {0.5f, 0.5f}, {40, 0}, "点击翻开卡牌", {-20, -250});
    // Its bubble under the button, off the turned card's stats above it.
    r->guide_2 = ui::Pointer("Guide_2", w->transform(), {0.5f, 0.5f}, {-200, -395}, "收下卡牌", {0, -150});
}

void BuildTakeOverlay(CardGameResultPanel* r, eng::Transform* t) {
    // Built like the card overlay, with the window under its backdrop, so the same OpenOverlay and
    // CloseOverlay can drive both.
    r->takeReward = ui::Backdrop("TakeReward", t, 0.6f, false);
    GameObject* w =
        ui::Window("TakeContent", r->takeReward->transform(), {0, 0}, {820, 620}, nullptr, "取回卡牌");
    r->takeContent = ui::RectOf(w);
    ui::TextAt("Text", w->transform(), {0, 60}, {720, 200}, "观看视频，\n取回失去的卡牌？", 54,
               ui::palette::kBrownInk, 0);
    r->takeConfirmBtn = ui::LabelButton("TakeConfirmBtn", w->transform(), {170, -180}, {320, 130}, "Purple",
                                        "取回", "Icons/Video");
    r->takeCancelBtn =
        ui::LabelButton("TakeCancelBtn", w->transform(), {-190, -180}, {280, 130}, "Gray", "放弃");
}

}  // namespace

void BuildResultScreen(CardGamePanelView* v, eng::Transform* root) {
    v->resultPanel = ui::Backdrop("ResultPanel", root, 0.6f, false);
    GameObject* w = ui::Window("ResultItem", v->resultPanel->transform(), {0, 20}, {940, 1280});
    // Added before the parts exist, because the builders below write their refs straight into it.
    auto* r = w->AddComponent<CardGameResultPanel>();
    v->resultItem = r;
    eng::Transform* t = w->transform();
    r->resultImg = ui::AddImage(ui::Box("ResultImg", t, {0.5f, 1}, {0, 10}, {560, 330}), "Result/Win");
    BuildMultiplier(r, t);
    // Placed under the multiplier's object, so SetUp hides it along with the wheel unless the
    // result is a win.
    v->claimBtn = ui::LabelButton("ClaimBtn", r->obj_Multiplier->transform(), {0, -200}, {480, 120}, "Purple",
                                  "多倍领取", "Icons/Video");
    r->obj_Coins = Line("Obj_Coins", t, -70, "Icons/Coin", r->coinsText);
    r->obj_Points = Line("Obj_Points", t, -170, "Icons/Gem", r->pointText);
    BuildLoss(r, t);
    // A wrapper again: SetUp switches it, and so the won-cards button appears only on a win.
    GameObject* cards = ui::Box("Obj_Cards", t, {0.5f, 0.5f}, {0, -300}, {480, 120});
    r->obj_Cards = cards;
    r->showCardsBtn = ui::LabelButton("ShowCardsBtn", cards->transform(), {0, 0}, {480, 120}, "Blue",
                                      "奖励卡牌", "Icons/Book");
    v->cancleBtn = ui::LabelButton("CancleBtn", t, {-220, -490}, {400, 150}, "Orange", "返回乐园");
    v->retryBtn = ui::LabelButton("RetryBtn", t, {220, -490}, {400, 150}, "Green", "再来一局");
    // Its bubble under the window, clear of the buttons above the one its hand is on.
    r->guide_3 = ui::Pointer("Guide_3", t, {0.5f, 0.5f}, {-160, -520}, "返回乐园", {-60, -200});
    // Both overlays hang under the backdrop, not the window, and come after it, so they are drawn
    // over the window and all its buttons.
    BuildCardOverlay(r, v->resultPanel->transform());
    BuildTakeOverlay(r, v->resultPanel->transform());
}

void BuildRewardOffer(CardGamePanelView* v, eng::Transform* root) {
    v->rewardPanel = ui::Backdrop("RewardPanel", root, 0.6f, false);
    GameObject* w =
        ui::Window("RewardContent", v->rewardPanel->transform(), {0, 0}, {860, 820}, nullptr, "卡牌不足");
    v->rewardContent = ui::RectOf(w);
    eng::Transform* t = w->transform();
    for (int i = 0; i < 3; ++i) {
        GameObject* card =
            ui::Box("Card_" + std::to_string(i), t, {0.5f, 0.5f}, {(i - 1) * 130.f, 170}, {150, 188});
        // Fans the cards out: the left one at x = -130 turns by +12 degrees, the middle one stays
        // upright and the right one turns by -12, so the outer two lean away from the centre.
        card->transform()->SetLocalEulerAngles({0, 0, (1 - i) * 12.f});
        ui::AddImage(card, "CardBk/Purple");
    }
    ui::TextAt("Text", t, {0, -60}, {760, 160}, "参赛卡牌不足，\n观看视频免费领取卡牌吧！", 48,
               ui::palette::kBrownInk, 0);
    v->rewardConfirmBtn =
        ui::LabelButton("RewardConfirmBtn", t, {0, -270}, {480, 140}, "Purple", "免费领取", "Icons/Video");
    // Sits flush in the window's top right corner: 380 + 50 = 430 and 360 + 50 = 410 are half of
    // 860 and 820. Resizing the window means moving it too.
    v->rewardCloseBtn = ui::IconButton("RewardCloseBtn", t, {380, 360}, 100, "Red", "Icons/Close");
}

}  // namespace cr
