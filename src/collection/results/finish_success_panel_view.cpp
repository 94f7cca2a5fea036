/*
 * Keeps the overlay's buttons and tutorial hands in step with the cards turned so far, and reads
 * the player's cards from the shared DataManager.
 */
#include "collection/results/finish_success_panel_view.h"

#include "data/data_manager.h"

namespace cr {

void FinishSuccessPanelView::UpdateCardItems(int count) {
    for (auto& item : cardItems)
        if (auto* i = item.get()) i->UpdateState(count);
    // With three cards, counts 1 and 2 offer both buttons; at 3 nothing is left to turn and only
    // the closing button stays.
    if (auto* b = rewardReceive.get()) b->gameObject()->SetActive(count == 1 || count == 2);
    if (auto* b = rewardCancel.get()) b->gameObject()->SetActive(count > 0);
    ShowHand(2);
}

const std::vector<CardInfo>& FinishSuccessPanelView::SourceCards() const {
    return DataManager::Instance().curCards;
}

void FinishSuccessPanelView::ShowHand(int hand) {
    const eng::Ref<eng::GameObject>* hands[] = {&guide_Hand1, &guide_Hand2, &guide_Hand3};
    for (int i = 0; i < 3; ++i)
        if (auto* g = hands[i]->get()) g->SetActive(hand == i + 1);
}

}  // namespace cr
