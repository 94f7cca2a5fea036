// The won-level panel's layout: a sunburst and ribbon title, the coins earned, the multiplier wheel with
// its needle, the claim and skip buttons, the coins that fly off, and the card-choice overlay on top.
#include <cmath>

#include "collection/results/finish_success_panel_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

namespace pal = ui::palette;
using eng::Color;
using eng::Transform;
using eng::Vector2;

// The ribbon is painted in greys, so its colour on screen comes from this tint.
const Color kRibbon{0.95f, 0.33f, 0.28f};
const Color kCream{1, 0.97f, 0.9f};
const Color kBrown{0.45f, 0.24f, 0.12f};

eng::Button* Button(const char* name, Transform* parent, Vector2 pos, Vector2 size, const char* color,
                    const char* text, const char* icon = "") {
    // No drop shadow: these buttons come and go, a shadow beside them would stay.
    auto* b = ui::FlatButton(name, parent, pos, size, color, text, icon);
    if (auto* label = b->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>()) {
        label->outlineWidth = 3;
        label->outlineColor = Color(0.1f, 0.08f, 0.2f, 0.6f);
    }
    return b;
}

void Title(Transform* root) {
    auto* rays = ui::Picture("Rays", root, {0, 620}, {1000, 1000}, "Results/Rays", Color(1, 0.86f, 0.35f, 0.6f));
    eng::Tweens::DOLocalRotate(rays->transform(), {0, 0, -360}, 24, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1);
    for (int i = -1; i <= 1; ++i)
        ui::Picture("Star", root, {110.f * i, 735.f + (i == 0 ? 30 : 0)}, Vector2(i == 0 ? 150 : 110),
                 "Icons/Star", Color(1, 0.84f, 0.25f));
    ui::Picture("Ribbon", root, {0, 590}, {900, 280}, "Results/Ribbon", kRibbon);
    ui::AddLabel(ui::Box("Title", root, {0.5f, 0.5f}, {0, 606}, {640, 150}), "挑战成功", 104, Color::White(),
                 5);
}

void Wheel(FinishSuccessPanelView* v, Transform* window) {
    auto* group = ui::Box("RewardMutiplierRoot", window, {0.5f, 0.5f}, {0, -10}, {680, 420});
    v->rewardMutiplierRoot = group;
    ui::Picture("Wheel", group->transform(), {0, 60}, {640, 350}, "Results/Wheel", Color::White());
    // Labels at the middle of each sector; the wheel's centre is 24/280 up from its bottom.
    const Vector2 centre(0, 60 - 175 + 350 * 24.f / 280);
    const float mids[] = {20, 56.5f, 89.5f, 120.5f, 157.5f};
    const char* names[] = {"2X", "3X", "5X", "3X", "2X"};
    for (int i = 0; i < 5; ++i) {
        float a = mids[i] * 3.14159265f / 180;
        Vector2 at = centre + Vector2(std::cos(a), std::sin(a)) * 200.f;
        auto* label = ui::AddLabel(ui::Box(std::string("Sector") + std::to_string(i), group->transform(),
                                           {0.5f, 0.5f}, at, {110, 70}),
                                   names[i], i == 2 ? 54 : 44, Color::White(), 4);
        label->transform()->SetLocalEulerAngles({0, 0, mids[i] - 90});
    }
    auto* pin = ui::Box("Pin", group->transform(), {0.5f, 0.5f}, centre, {250, 62});
    ui::RectOf(pin)->SetPivot({32.f / 256, 0.5f});
    ui::RectOf(pin)->SetAnchoredPosition(centre);
    ui::AddImage(pin, "Results/Needle");
    v->pin = ui::RectOf(pin);
    auto* badge = ui::Box("Mutiplier", group->transform(), {0.5f, 0.5f}, {0, centre.y - 70}, {200, 90});
    ui::AddImage(badge, "UI/Panel", Color(0.98f, 0.36f, 0.3f));
    v->mutiplierText = ui::AddLabel(ui::Box("Text", badge->transform(), {0.5f, 0.5f}, {0, 0}, {180, 80}),
                                    "2X", 58, Color::White(), 4);
    auto* gold = ui::Box("Gold", group->transform(), {0.5f, 0.5f}, {0, centre.y - 160}, {260, 80});
    ui::AddImage(ui::Box("Coin", gold->transform(), {0, 0.5f}, {40, 0}, {76, 76}), "Icons/Coin");
    v->goldText = ui::AddLabel(ui::Box("Text", gold->transform(), {0.5f, 0.5f}, {40, 0}, {180, 80}), "40", 64,
                               pal::kGoldText, 4);
}

void Coins(FinishSuccessPanelView* v, Transform* window) {
    ui::AddLabel(ui::Box("Earned", window, {0.5f, 0.5f}, {0, 440}, {600, 70}), "本关奖励", 48, kBrown, 0);
    // GemFly starts the coins from this icon's position and takes its scale for the scatter, so
    // moving the icon moves the flight as well.
    auto* icon = ui::Box("GemIcon", window, {0.5f, 0.5f}, {-130, 270}, {140, 140});
    ui::AddImage(icon, "Icons/Coin");
    v->gemIcon = ui::RectOf(icon);
    v->gemEarnedText = ui::AddLabel(ui::Box("GemEarnedText", window, {0.5f, 0.5f}, {90, 270}, {320, 140}),
                                    "+0", 112, Color(1, 0.74f, 0.12f), 5);
}

// Stars thrown out from the title as the panel opens, above everything (the card overlay comes at once).
void Celebrate(FinishSuccessPanelView* v, Transform* root) {
    // The burst is only configured here; Show plays it at each opening.
    auto* burst =
        ui::Box("Celebrate", root, {0.5f, 0.5f}, {0, 606}, {10, 10})->AddComponent<UIParticleBurst>();
    burst->sprite = "Fx/Star";
    burst->color = Color(1, 0.86f, 0.3f);
    burst->count = 26;
    burst->size = 70;
    burst->distance = 460;
    burst->lifetime = 1.2f;
    v->celebrate = burst;
}

}  // namespace

// Defined with the overlay's own code; the two signatures have to stay the same for the call below
// to link.
void BuildFinishSuccessPanelOverlay(FinishSuccessPanelView* v, Transform* root);

void BuildFinishSuccessPanel(eng::GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<FinishSuccessPanelView>();
    v->SetCanvasLayer(1);  // under the coin counter, which the coins fly to
    auto* dim = ui::Backdrop("Mask", root->transform(), 0.78f);
    dim->raycastTarget = true;
    Transform* t = root->transform();
    Title(t);
    auto* window = ui::Picture("Window", t, {0, -130}, {920, 1180}, "UI/Panel", kCream);
    window->type = eng::ImageType::Sliced;
    ui::DropShadow(window->gameObject(), 10, 16, 0.4f);
    Transform* w = window->transform();
    Coins(v, w);
    Wheel(v, w);
    v->claimBtn = Button("ClaimBtn", w, {0, -390}, {620, 170}, "Green", "多倍领取", "Icons/Video");
    v->skipBtn = Button("SkipBtn", w, {0, -530}, {420, 100}, "Gray", "直接领取");
    for (int i = 0; i < 10; ++i) {
        auto* gem = ui::Box("FlyGem" + std::to_string(i), t, {0.5f, 0.5f}, {0, 0}, {110, 110});
        ui::AddImage(gem, "Icons/Coin");
        gem->transform()->SetLocalScale(eng::Vector3(0));
        v->flyGems.push_back(ui::RectOf(gem));
    }
    BuildFinishSuccessPanelOverlay(v, t);
    Celebrate(v, t);
}

}  // namespace cr
