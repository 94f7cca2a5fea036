// The lost-level panel's layout: a grey ribbon title over a broken heart, the big revive button, the
// upgrade and arcade buttons side by side and a plain restart under them.
#include "collection/results/finish_fail_panel_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::Transform;
using eng::Vector2;

// Adds a shadow and a dark text outline to the shared flat button. It relies on FlatButton
// creating a child named "Text", because the result of Find is used directly.
eng::Button* Button(const char* name, Transform* parent, Vector2 pos, Vector2 size, const char* color,
                    const char* text, const char* icon = "") {
    auto* b = ui::FlatButton(name, parent, pos, size, color, text, icon);
    ui::DropShadow(b->gameObject(), 4, 10, 0.3f);
    if (auto* label = b->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>()) {
        label->outlineWidth = 3;
        label->outlineColor = Color(0.1f, 0.08f, 0.2f, 0.6f);
    }
    return b;
}

void BrokenHeart(Transform* parent, Vector2 at) {
    auto* heart = ui::Box("Heart", parent, {0.5f, 0.5f}, at, {240, 240});
    ui::AddImage(ui::Box("Left", heart->transform(), {0.5f, 0.5f}, {-14, 0}, {240, 240}), "Icons/Heart",
                 Color(0.93f, 0.35f, 0.4f));
    // Made after the red heart so that it is drawn over it, in the same cream as the window, which
    // makes the strip look like a gap. The 12 degree tilt keeps it from looking like a plain bar.
    auto* crack = ui::Box("Crack", heart->transform(), {0.5f, 0.5f}, {0, 10}, {18, 200});
    ui::AddImage(crack, "UI/RoundRect", Color(1, 0.97f, 0.93f));
    crack->transform()->SetLocalEulerAngles({0, 0, 12});
    // Scales the parent, so heart and crack pulse together: 0.8 s up to 1.08, 0.8 s back, without
    // end.
    eng::Tweens::DOScale(heart->transform(), 1.08f, 0.8f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace

// Builds the tree from back to front, as later siblings are drawn over earlier ones, and stores in
// the view the four buttons and the hand that the mediator uses.
void BuildFinishFailPanel(eng::GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* view = root->AddComponent<FinishFailPanelView>();
    view->SetCanvasLayer(3);
    // The mask takes the pointer, so presses beside the window do not reach what lies below.
    ui::Backdrop("Mask", root->transform(), 0.8f)->raycastTarget = true;
    auto* window =
        ui::Picture("Window", root->transform(), {0, -40}, {900, 1060}, "UI/Panel", Color(1, 0.97f, 0.93f));
    // Slicing keeps the panel picture's corners in shape while its middle stretches to 900 x 1060.
    window->type = eng::ImageType::Sliced;
    ui::DropShadow(window->gameObject(), 10, 16, 0.4f);
    Transform* t = window->transform();
    ui::Picture("Ribbon", t, {0, 600}, {880, 270}, "Results/Ribbon", Color(0.5f, 0.55f, 0.68f));
    ui::AddLabel(ui::Box("Title", t, {0.5f, 0.5f}, {0, 616}, {640, 150}), "挑战失败", 100, Color::White(), 5);
    BrokenHeart(t, {0, 330});
    ui::AddLabel(ui::Box("Hint", t, {0.5f, 0.5f}, {0, 150}, {820, 80}), "别灰心！复活后继续战斗", 52,
                 Color(0.42f, 0.3f, 0.34f), 0);
    view->reviveBtn = Button("ReviveBtn", t, {0, -20}, {680, 180}, "Green", "免费复活", "Icons/Video");
    // Two buttons 330 wide with centres 370 apart leave a gap of 40 between them.
    view->upgradeBtn = Button("UpgradeBtn", t, {-185, -230}, {330, 150}, "Orange", "升级", "Icons/Upgrade");
    view->arcadeBtn = Button("ArcadeBtn", t, {185, -230}, {330, 150}, "Blue", "游乐场", "Icons/Arcade");
    view->homeBtn = Button("HomeBtn", t, {0, -410}, {420, 110}, "Gray", "重新开始");
    // The failure tutorial points at the upgrade button.
    auto* guided = ui::Box("Guided", view->upgradeBtn->transform(), {0.5f, 0.5f}, {90, -90}, {150, 150});
    ui::AddImage(guided, "Icons/Hand");
    // The hand swings 24 right and 30 down from its place and back, half a second each way. As a
    // child of the upgrade button it follows that button if the layout moves.
    eng::Tweens::DOLocalMove(guided->transform(), {114, -120, 0}, 0.5f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
    view->guided = guided;
    // Starts hidden; the mediator's Show turns it on for a guided failure.
    guided->SetActive(false);
}

}  // namespace cr
