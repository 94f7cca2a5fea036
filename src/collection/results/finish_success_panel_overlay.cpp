// The card-choice overlay of the won-level panel and the tutorial hands above everything.
#include "collection/results/finish_success_panel_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

namespace pal = ui::palette;
using eng::Color;
using eng::Transform;
using eng::Vector2;

// The hand bobs for ever between `at` and a point 24 right and 30 down, half a second each way:
// one placed at (90, 110) swings to (114, 80).
eng::GameObject* Hand(const char* name, Transform* parent, Vector2 at) {
    auto* hand = ui::Box(name, parent, {0.5f, 0.5f}, at, {150, 150});
    ui::AddImage(hand, "Icons/Hand");
    eng::Tweens::DOLocalMove(hand->transform(), {at.x + 24, at.y - 30, 0}, 0.5f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
    return hand;
}

}  // namespace

void BuildFinishSuccessPanelOverlay(FinishSuccessPanelView* v, Transform* root) {
    auto* mask = ui::Fill("RewardMask", root);
    v->rewardMask = ui::AddImage(mask, "", Color(0.02f, 0.02f, 0.08f, 0.6f), true);
    auto* content = ui::Box("RewardContent", mask->transform(), {0.5f, 0.5f}, {0, 40}, {1040, 1300});
    v->rewardContent = ui::RectOf(content);
    Transform* c = content->transform();
    // A board of its own under the cards and buttons: nothing of the panel behind shows through them.
    auto* board = ui::Picture("Board", c, {0, -165}, {1010, 1230}, "UI/Panel", Color(0.2f, 0.13f, 0.36f));
    board->type = eng::ImageType::Sliced;
    ui::Picture("Ribbon", c, {0, 540}, {820, 250}, "Results/Ribbon", Color(0.62f, 0.4f, 0.95f));
    ui::AddLabel(ui::Box("Title", c, {0.5f, 0.5f}, {0, 554}, {600, 130}), "幸运翻牌", 92, Color::White(), 5);
    ui::AddLabel(ui::Box("Hint", c, {0.5f, 0.5f}, {0, 360}, {980, 80}), "第一张免费翻开，更多卡牌看视频获得",
                 46, pal::kCream, 3);
    for (int i = 0; i < 3; ++i)
        v->cardItems.push_back(
            BuildFinishCardItem("CardItem" + std::to_string(i), c, {330.f * (i - 1), 110}, {290, 400}));
    v->rewardReceive =
        ui::FlatButton("RewardReceive", c, {0, -350}, {560, 150}, "Orange", "全部翻开", "Icons/Video");
    v->rewardCancel = ui::FlatButton("RewardCancel", c, {0, -510}, {380, 110}, "Blue", "收下卡牌");
    mask->SetActive(false);

    // Hands point at the middle card, the button that closes the overlay, then the skip button.
    auto* guided = ui::Fill("Guided", root);
    v->guided = guided;
    v->guide_Hand1 = Hand("Guide_Hand1", guided->transform(), {90, 110});
    v->guide_Hand2 = Hand("Guide_Hand2", guided->transform(), {170, -520});
    v->guide_Hand3 = Hand("Guide_Hand3", guided->transform(), {170, -700});
    guided->SetActive(false);
}

}  // namespace cr
