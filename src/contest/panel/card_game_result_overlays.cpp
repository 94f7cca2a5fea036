// The result screen's two overlays: the face-down cards won from the opponent, and the confirmation
// that takes the lost cards back by a rewarded video.
#include "contest/panel/card_game_result_panel.h"
#include "contest/panel/panel_fx.h"
#include "services/guide/guide_manager.h"
#include "services/reward_card/finish_card_item.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

// Opens either overlay. Does nothing if the backdrop or the content is null.
void CardGameResultPanel::OpenOverlay(eng::Image* backdrop, eng::RectTransform* content, eng::Vector3 from) {
    if (!backdrop || !content) return;
    eng::Tweens::Kill(backdrop->gameObject());
    // The start state is set before the object is activated, so the overlay can't appear for a
    // moment at its old alpha or scale.
    backdrop->SetAlpha(0);
    content->SetLocalScale(from);
    backdrop->gameObject()->SetActive(true);
    eng::DOFade(backdrop, 0.6f, 0.5f);
    eng::Tweens::DOScale(content, 1, 0.5f).SetEase(eng::Ease::OutBack).OnComplete([this, content] {
        // Both overlays share this path, so the content is compared first: only the card overlay
        // has a guide hand, and it appears once the window has finished growing.
        if (content == cardContent.get()) SetActive(guide_1, GuideManager::Guiding());
    });
}

// The object stays active until the scaling ends, otherwise the closing would not be seen. `then`
// runs after the hiding and may be empty; with a null backdrop or content it is not run at all.
void CardGameResultPanel::CloseOverlay(eng::Image* backdrop, eng::RectTransform* content, eng::Vector3 to,
                                       std::function<void()> then) {
    if (!backdrop || !content) return;
    eng::Tweens::Kill(backdrop->gameObject());
    eng::DOFade(backdrop, 0, 0.35f);
    eng::GameObject* g = backdrop->gameObject();
    eng::Tweens::DOScale(content, to, 0.35f)
        .SetEase(eng::Ease::InBack)
        .OnComplete([g, then = std::move(then)] {
            g->SetActive(false);
            if (then) then();
        });
}

void CardGameResultPanel::UpdateCards(int count) {
    for (auto& ref : cardRewards)
        if (auto* item = ref.get()) item->UpdateState(count);
    // With the layout's three cards, a count of 0 shows neither button, 1 or 2 shows both, and 3
    // leaves only the cancel button, as nothing remains to turn.
    SetActive(rewardCancelBtn, count > 0);
    SetActive(rewardReceiveBtn, count == 1 || count == 2);
    if (GuideManager::Guiding()) {
        SetActive(guide_1, count == 0);
        SetActive(guide_2, count > 0);
    }
}

void CardGameResultPanel::ReceiveAllReward() {
    PlaySfx("Click");
    contest_fx::OpenVideo(this, [this] {
        // Cards already received are skipped, so the video yields only the remaining ones.
        for (auto& ref : cardRewards)
            if (auto* item = ref.get(); item && !item->received) item->GetCard();
    });
}

void CardGameResultPanel::HideCardReward() {
    PlaySfx("Click");
    CloseOverlay(cardReward.get(), cardContent.get(), eng::Vector3(0), [this] {
        // Raised after the closing, because this hand belongs to the result window that the
        // overlay covers.
        if (GuideManager::Guiding()) SetActive(guide_3, true);
    });
}

// Reopens without OpenOverlay's reset: fade and scale go on from wherever the closing left them,
// and guide_1 is not raised a second time.
void CardGameResultPanel::ShowCardReward() {
    PlaySfx("Click");
    eng::Image* backdrop = cardReward.get();
    eng::RectTransform* content = cardContent.get();
    if (!backdrop || !content) return;
    eng::Tweens::Kill(backdrop->gameObject());
    backdrop->gameObject()->SetActive(true);
    eng::DOFade(backdrop, 0.6f, 0.5f);
    eng::Tweens::DOScale(content, 1, 0.5f).SetEase(eng::Ease::OutBack);
}

void CardGameResultPanel::OnClick_TakeRewardBtn() {
    PlaySfx("Click");
    OpenOverlay(takeReward.get(), takeContent.get(), {1, 0, 1});
}

void CardGameResultPanel::OnClick_TakeConfirmBtn() {
    PlaySfx("Click");
    contest_fx::OpenVideo(this, [this] {
        // CheckTakeCards reads this flag and then leaves the saved cards alone. Until the callback
        // runs, the loss stands.
        takeCard = true;
        SetActive(obj_Outs, false);
        SetActive(obj_TakeBtn, false);
        CloseOverlay(takeReward.get(), takeContent.get(), {1, 0, 1}, {});
    });
}

void CardGameResultPanel::OnClick_TakeCancelBtn() {
    PlaySfx("Click");
    CloseOverlay(takeReward.get(), takeContent.get(), {1, 0, 1}, {});
}

}  // namespace cr
