/*
 * Builds the card draw's widgets in code and hands them to one ArcCardDraw component placed on the
 * window. The chest, picker and draw buttons go into the window itself, while the information and
 * reward layers go into its parent so that they can cover more than the window. Each builder
 * stores its widgets in the component's fields, and Wire connects the buttons last, once those
 * fields are filled. The chest's relay is given the component too, which lets the end of the
 * opening clip reach the draw.
 */
#include "arcade/card_draw/arc_card_draw_template.h"

#include "arcade/card_draw/arc_draw_rules.h"
#include "arcade/card_draw/arc_treasure.h"
#include "shell/widgets/ui_builder.h"

namespace cr::arc {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

// The first image among a button's children: its icon.
eng::Image* IconOf(eng::Button* b) {
    // The lookup goes by the child's name, so a button built without an "Icon" child gives null
    // and the caller has to test for it.
    eng::Transform* icon = b->transform()->Find("Icon");
    return icon ? icon->gameObject()->GetComponent<eng::Image>() : nullptr;
}

void BuildPicker(ArcCardDraw* d, eng::Transform* w) {
    GameObject* well = ui::Box("PropPicker", w, {0.5f, 0.5f}, {0, -125}, {820, 170});
    ui::AddImage(well, "UI/Panel", pal::kWell);
    // The picture of the picker comes first in prop_Imgs, followed below by the icons of the
    // single and the ten draw. All three start on the picture of prop level 1.
    d->prop_Imgs.emplace_back(ui::Picture("PropIcon", well->transform(), {-310, 0}, {130, 130}, "ArcIcons/Prop1", Color::White()));
    d->propText = ui::TextAt("PropText", well->transform(), {-40, 0}, {360, 130}, "", 40, pal::kBrownInk);
    d->btn_Change = ui::LabelButton("ChangeBtn", well->transform(), {255, 0}, {240, 112}, "Orange", "换道具");
    d->oddsText = ui::TextAt("Odds", w, {0, -245}, {880, 50}, "", 32, pal::kBrownInk);
    d->btn_Once = ui::LabelButton("OnceBtn", w, {-215, -375}, {360, 150}, "Blue", "抽1次", "ArcIcons/Prop1");
    d->btn_Ten = ui::LabelButton("TenBtn", w, {215, -375}, {360, 150}, "Purple", "抽10次", "ArcIcons/Prop1");
    for (eng::Button* b : {d->btn_Once.get(), d->btn_Ten.get()})
        if (eng::Image* icon = IconOf(b)) d->prop_Imgs.emplace_back(icon);
    ui::TextAt("Hint", w, {0, -515}, {860, 50}, "道具等级越高，越容易抽到稀有卡牌！", 32, pal::kBrownInk);
}

// A layer over the whole sub-panel, its close button too: a dim as large as the screen around the content.
GameObject* Layer(const char* name, eng::Transform* content, float alpha) {
    GameObject* dim = ui::Box(name, content, {0.5f, 0.5f}, {0, 0}, {1300, 2600});
    ui::AddImage(dim, "", Color(0.03f, 0.04f, 0.1f, alpha), true);
    return dim;
}

// The information card stands above the draw buttons, which stay in sight under the dim.
void BuildInfo(ArcCardDraw* d, eng::Transform* content) {
    GameObject* dim = Layer("Info", content, 0.5f);
    d->info = dim->GetComponent<eng::Image>();
    GameObject* card = ui::Window("InfoContent", dim->transform(), {0, 70}, {820, 740}, nullptr, "抽卡说明");
    d->infoContent = card->transform();
    ui::TextAt("Rule", card->transform(), {0, 215}, {720, 120}, "每抽一张卡消耗1个所选等级的道具，\n抽到的卡牌直接放进卡牌收藏。", 36, pal::kBrownInk);
    for (int lv = 1; lv <= 3; ++lv) {
        // The rows stand at y 85, -20 and -125. With a height of 90 and a step of 105, a gap of 15
        // stays between them.
        GameObject* row = ui::Box("Odds" + std::to_string(lv), card->transform(), {0.5f, 0.5f}, {0, 85 - 105.f * (lv - 1)}, {720, 90});
        ui::AddImage(row, "UI/Panel", pal::kWell);
        ui::Picture("Icon", row->transform(), {-310, 0}, {70, 70}, "ArcIcons/Prop" + std::to_string(lv), Color::White());
        // The text is made from the same weights that DrawCards uses, so the odds shown cannot
        // drift from the odds drawn.
        ui::TextAt("Text", row->transform(), {40, 0}, {620, 60}, OddsText(lv), 30, pal::kBrownInk);
    }
    d->infoCloseBtn = ui::LabelButton("InfoCloseBtn", card->transform(), {0, -265}, {340, 120}, "Green", "知道了", {}, false);
    dim->SetActive(false);
}

// The rewards cover the whole window on a lit stage of their own, so that the cards stand out and no
// button of the draw shows beside the one that collects them.
void BuildRewards(ArcCardDraw* d, eng::Transform* content, eng::Vector2 window) {
    GameObject* dim = Layer("Rewarded", content, 0.6f);
    d->rewarded = dim->GetComponent<eng::Image>();
    // The stage is larger than the window by 20 on each side and 50 at top and bottom, which hides
    // the window's edges behind it.
    const eng::Vector2 size{window.x + 40, window.y + 100};
    GameObject* reward = ui::Box("RewardContent", dim->transform(), {0.5f, 0.5f}, {0, 30}, size);
    d->rewardContent = reward->transform();
    GameObject* stage = ui::Fill("Stage", reward->transform());
    ui::AddImage(stage, "UI/Panel", Color(0.16f, 0.11f, 0.32f));
    ui::AddImage(ui::Box("Glow", stage->transform(), {0.5f, 0.5f}, {0, 20}, {900, 760}), "Fx/Particle", Color(1, 0.85f, 0.4f, 0.45f));
    GameObject* ribbon = ui::Box("Title", reward->transform(), {0.5f, 1}, {0, -95}, {560, 140});
    ui::AddImage(ribbon, "Button/Orange");
    ui::Label("Text", ribbon->transform(), "恭喜获得", 68, Color::White(), 5);
    GameObject* cards = ui::Box("Cards", reward->transform(), {0.5f, 0.5f}, {0, 20}, {900, 700});
    // Ten items serve the largest draw, and ShowCardRewards fills no more than exist here. At the
    // smallest scale, 0.4, a card of 400 x 540 takes 160 x 216, which fits the 180 wide columns
    // and the 270 between the two rows of RewardSlotOf.
    for (int i = 0; i < 10; ++i)
        d->rewardCards.emplace_back(BuildRewardCardItem("RewardCard" + std::to_string(i + 1), cards->transform(), {400, 540}));
    d->btn_Cancel = ui::LabelButton("CancelBtn", reward->transform(), {0, -size.y * 0.5f + 130}, {340, 130}, "Green", "收下", {}, false);
    dim->SetActive(false);
}

void Wire(ArcCardDraw* d) {
    // A button that is missing is passed over, so this must run after the builders have filled the
    // fields. The method pointer is copied into the listener, since the parameters are gone by the
    // time of a click.
    auto on = [d](const eng::Ref<eng::Button>& b, void (ArcCardDraw::*fn)()) {
        if (auto* button = b.get()) button->onClick.AddListener(d, [d, fn] { (d->*fn)(); });
    };
    on(d->btn_Change, &ArcCardDraw::OnClick_ChangeBtn);
    on(d->btn_Once, &ArcCardDraw::OnClick_OnceBtn);
    on(d->btn_Ten, &ArcCardDraw::OnClick_TenBtn);
    on(d->infoCloseBtn, &ArcCardDraw::OnClick_InfoCloseBtn);
    on(d->btn_Cancel, &ArcCardDraw::HideCardRewards);
}

}  // namespace

ArcCardDraw* BuildArcCardDraw(eng::Transform* window, eng::Button* close) {
    auto* d = window->gameObject()->AddComponent<ArcCardDraw>();
    d->btn_Close = close;
    const Treasure chest = BuildTreasure(window, {0, 200});
    d->treasure = chest.animation;
    // BuildTreasure knows nothing of the draw, so the relay gets its target here. This link is
    // what leads from the clip's end marker to the reveal.
    chest.relay->cardDraw = d;
    auto* burst = ui::Box("Burst", chest.animation->transform(), {0.5f, 0.5f}, {0, 40}, {10, 10})->AddComponent<UIParticleBurst>();
    burst->sprite = "Fx/Star";
    burst->color = Color(1, 0.86f, 0.3f);
    burst->count = 18;
    d->treasureBurst = burst;
    eng::Button* infoBtn = ui::LabelButton("InfoBtn", window, {-395, 495}, {96, 96}, "Blue", "?");
    // This button is kept in no field of the component, so it is connected here and not in Wire.
    infoBtn->onClick.AddListener(d, [d] { d->OnClick_InfoBtn(); });
    BuildPicker(d, window);
    // The tutorial's bubble at the ten-draw covers the hint line under the buttons while it shows.
    d->guided_1 = ui::Pointer("Guided_1", window, {0.5f, 0.5f}, {215, -375}, "用道具抽十次卡！", {-215, -140});
    eng::Transform* content = window->parent();
    const eng::Vector2 size = ui::RectOf(window->gameObject())->sizeDelta();
    // At the close button from its lower left, so that the hand stays on the screen.
    d->guided_3 = ui::Pointer("Guided_3", content, {0.5f, 0.5f}, {size.x * 0.5f - 80, size.y * 0.5f - 60},
                              "关掉面板，去卡车卖道具！", {-290, -140});
    BuildInfo(d, content);
    BuildRewards(d, content, size);
    // It hangs under rewardContent and so has to follow BuildRewards. The stage is 100 taller than
    // the window, which puts its lower edge another 50 down. The -50 makes up for that, and the
    // hand lands on the centre of the collect button, 130 above the edge.
    d->guided_2 = ui::Pointer("Guided_2", d->rewardContent.get(), {0.5f, 0.5f}, {0, -size.y * 0.5f - 50 + 130},
                              "收下新卡牌！", {0, 150});
    Wire(d);
    return d;
}

}  // namespace cr::arc
