// The won-level panel's card-choice overlay: reset, opening, turning them all by one video, closing.
#include "collection/results/finish_success_panel_mediator.h"
#include "services/guide/guide_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"

namespace cr {

namespace {

// Both buttons switch together, so neither can be tapped while the overlay is still growing or
// shrinking.
void SetOverlayButtons(FinishSuccessPanelView* v, bool interactable) {
    v->rewardReceive->interactable = v->rewardCancel->interactable = interactable;
}

}  // namespace

// Starts the overlay over for each showing. With cards to turn, both buttons stay hidden until
// UpdateCardItems reports a count above zero.
void FinishSuccessPanelMediator::InitCardItems() {
    auto* v = View();
    for (auto& item : v->cardItems) item->Init(v);
    v->rewardReceive->gameObject()->SetActive(false);
    // With nothing to turn the player could never leave the overlay otherwise.
    v->rewardCancel->gameObject()->SetActive(v->SourceCards().empty());
    v->ShowHand(1);
}

void FinishSuccessPanelMediator::ShowCardReward() {
    PlaySfx("Click");
    auto* v = View();
    SetOverlayButtons(v, false);
    // The start values are set before the mask is activated: as built, it has alpha 0.6 and
    // full-size content, which would show before the tweens take over.
    v->rewardMask->SetAlpha(0);
    v->rewardContent->SetLocalScale(eng::Vector3(0));
    v->rewardMask->gameObject()->SetActive(true);
    eng::DOFade(v->rewardMask.get(), 0.6f, 0.5f);
    eng::Tweens::DOScale(v->rewardContent.get(), 1, 0.5f).SetEase(eng::Ease::OutBack).OnComplete([v] {
        SetOverlayButtons(v, true);
    });
    v->guided->SetActive(GuideManager::Guiding());
}

void FinishSuccessPanelMediator::ReceiveAllReward() {
    PlaySfx("Click");
    auto* host = Constant::Instance();
    if (!host) return;
    // The video can outlast the panel, so the view is held as a Ref and tested when the reward
    // arrives.
    host->openVideo([view = eng::Ref<FinishSuccessPanelView>(View())] {
        if (!view) return;
        // Cards already received are passed over, so the free one is not granted a second time.
        for (auto& item : view->cardItems)
            if (auto* i = item.get(); i && !i->received) i->GetCard();
    });
}

void FinishSuccessPanelMediator::HideCardReward() {
    PlaySfx("Click");
    auto* v = View();
    SetOverlayButtons(v, false);
    eng::DOFade(v->rewardMask.get(), 0, 0.35f);
    // The mask stays active until the shrink ends; switching it off earlier would cut the
    // animation short.
    eng::Tweens::DOScale(v->rewardContent.get(), 0, 0.35f).OnComplete([v] {
        v->rewardMask->gameObject()->SetActive(false);
    });
    if (GuideManager::Guiding()) v->ShowHand(3);
}

}  // namespace cr
