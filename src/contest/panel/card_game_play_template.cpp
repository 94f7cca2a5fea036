// The play area's layout: both sides' counters along the top, the back button, the turn tip, the tap
// button and the force meter.
#include "contest/panel/card_game_templates.h"
#include "contest/panel/force_item.h"
#include "contest/panel/round_tip_animation.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

using eng::Color;
using eng::GameObject;

namespace {

// One side's score: its name, the cards taken and the stake's level sum.
void ScoreBox(eng::Transform* parent, const char* name, float x, const char* caption, Color color,
              eng::Ref<eng::Text>& cards, eng::Ref<eng::Text>& def) {
    // The anchor is the parent's top centre, so x is measured from the middle. At x of -250 and
    // 250, two boxes 380 wide leave a gap of 120 between them.
    GameObject* box = ui::Box(name, parent, {0.5f, 1}, {x, -120}, {380, 170});
    ui::DropShadow(box, 4, 10, 0.35f);
    ui::AddImage(box, "UI/Panel", color);
    ui::TextAt("Caption", box->transform(), {0, 52}, {360, 56}, caption, 42, Color::White(), 3);
    ui::AddImage(ui::Box("CardIcon", box->transform(), {0.5f, 0.5f}, {-130, -28}, {56, 70}), "CardBk/Purple");
    // The label is handed out through the caller's reference. BuildPlayArea passes the view's own
    // fields, so one builder serves both sides. The "0" stands until other code writes a count.
    cards = ui::TextAt("Cards", box->transform(), {-60, -28}, {90, 80}, "0", 64, ui::palette::kGoldText, 4);
    ui::AddImage(ui::Box("DefIcon", box->transform(), {0.5f, 0.5f}, {40, -28}, {56, 56}), "Icons/Star",
                 Color(0.75f, 0.9f, 1));
    def = ui::TextAt("Def", box->transform(), {120, -28}, {100, 80}, "0", 54, Color::White(), 3);
}

// The zones' own rectangles are what a tap is tested against (28 units wide); the paint reaches
// `extra` further to each side so the bar reads at a glance.
void Widen(GameObject* zone, const char* sprite, Color color, float extra) {
    // The paint is a child stretched to the zone, so it follows any later change of the zone's
    // size. With extra = 14 it is 28 + 2 * 14 = 56 wide, while the zone itself keeps its 28.
    GameObject* paint = eng::GameObject::Create<eng::RectTransform>("Paint", zone->transform());
    ui::RectOf(paint)->StretchToParent({-extra, 0}, {extra, 0});
    ui::AddImage(paint, sprite, color);
}

}  // namespace

ForceItem* BuildForceMeter(eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos) {
    GameObject* meter = ui::Box("ForceItem", parent, anchor, pos, {170, 660});
    ui::AddImage(meter, "UI/Panel", ui::palette::kPanelDark);
    ui::TextAt("Title", meter->transform(), {0, 290}, {150, 60}, "力度", 44, Color::White(), 3);
    GameObject* bar = ui::Box("Bar", meter->transform(), {0.5f, 0.5f}, {0, -20}, {28, 500});
    Widen(bar, "", Color(0.9f, 0.3f, 0.28f), 14);
    // A zero-size group at the bar's middle. Green hangs under Yellow, so moving Yellow carries
    // Green along. As built, Yellow covers 256 of the bar's 500 units and Green 102.4, which is
    // 40% of Yellow.
    GameObject* zones = ui::Box("Zones", bar->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* yellow = ui::Box("Yellow", zones->transform(), {0.5f, 0.5f}, {0, 0}, {28, 256});
    Widen(yellow, "", Color(1, 0.84f, 0.2f), 14);
    GameObject* green = ui::Box("Green", yellow->transform(), {0.5f, 0.5f}, {0, 0}, {28, 102.4f});
    Widen(green, "", Color(0.3f, 0.88f, 0.35f), 14);
    // The track has no size and sits on the bar's bottom edge, so a hand position counts upwards
    // from 0 there. ZoneRange in the panel driver measures the zones from this same point: as
    // built, in the bar's units, yellow is 250 - 128 = 122 to 378 and green 198.8 to 301.2.
    GameObject* track = ui::Box("HandTrack", bar->transform(), {0.5f, 0}, {0, 0}, {0, 0});
    GameObject* hand = ui::Box("Hand", track->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    ui::AddImage(ui::Box("Line", hand->transform(), {0.5f, 0.5f}, {0, 0}, {76, 10}), "", Color::White());
    ui::AddImage(ui::Box("Arrow", hand->transform(), {0.5f, 0.5f}, {-58, 0}, {56, 56}), "Icons/ArrowRight");
    auto* item = meter->AddComponent<ForceItem>();
    // The meter gets the zones' own rectangles, not their Paint children, so the wider paint never
    // enters the measurement.
    item->slider_Yellow = ui::RectOf(yellow);
    item->slider_Green = ui::RectOf(green);
    item->slider_Hand = ui::RectOf(hand);
    return item;
}

void BuildPlayArea(CardGamePanelView* v, eng::Transform* root) {
    GameObject* area = ui::Fill("GamePanel", root);
    v->gamePanel = area;
    eng::Transform* t = area->transform();
    ScoreBox(t, "PlayerScore", -250, "我方", Color(0.2f, 0.5f, 0.9f), v->playerCards, v->playerDefValue);
    ScoreBox(t, "OpponentScore", 250, "对方", Color(0.88f, 0.32f, 0.3f), v->opponentCards,
             v->opponentDefValue);
    GameObject* back = ui::Box("BackBtn", t, {0, 1}, {80, -300}, {120, 120});
    v->backBtn = ui::AddButton(back, "Gray");
    ui::AddImage(ui::Fill("Icon", back->transform(), 26), "Icons/ArrowLeft");

    GameObject* tip = ui::Fill("RoundTips", t);
    GameObject* ribbon = ui::Box("Ribbon", tip->transform(), {0.5f, 0.5f}, {0, 180}, {780, 210});
    ui::DropShadow(ribbon, 8, 14, 0.4f);
    ui::AddImage(ribbon, "Button/Orange");
    v->roundTipText = ui::Label("RoundTipText", ribbon->transform(), "你的回合", 100, Color::White(), 6);
    auto* anim = tip->AddComponent<RoundTipAnimation>();
    // The label is a child of the ribbon, so whatever the animation does to the ribbon's transform
    // carries the text with it.
    anim->ribbon = ribbon->transform();
    v->roundTips = anim;
    tip->SetActive(false);

    v->forceTip = ui::TextAt("ForceTip", t, {0, 430}, {800, 120}, "", 84, Color::White(), 6);
    v->forceTip->gameObject()->SetActive(false);

    // One parent for the tap button, its hint and the meter, so a single SetActive shows or hides
    // all three.
    GameObject* touch = ui::Fill("PlayerTouched", t);
    v->playerTouched = touch;
    // A star on the tap button: the tutorial's hand is the one pointing hand on the screen.
    v->touched = ui::LabelButton("Touched", touch->transform(), {0, -700}, {600, 220}, "Green", "拍桌子！",
                                 "Icons/Star");
    v->forceHint = ui::TextAt("Hint", touch->transform(), {0, -545}, {900, 60},
                              "看准绿色区域再拍，力度最大！", 40, Color::White(), 3)
                       ->gameObject();
    v->forceItem = BuildForceMeter(touch->transform(), {1, 0.5f}, {-110, -60});
    // Hidden on its own as well as through the area: activating the area brings back the scores
    // and the back button, but the turn tip, the force tip and this group each wait for their own
    // switch.
    touch->SetActive(false);
    area->SetActive(false);
}

}  // namespace cr
