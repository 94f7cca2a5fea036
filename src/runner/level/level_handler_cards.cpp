// The cards the level carries: a bought road card joins the stack, and the hand comes back after a revive.
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "runner/cards/card_holder.h"
#include "runner/level/level_handler.h"

namespace cr {

void LevelHandler::GetCard(CardHolder* cardHolder) {
    if (!cardHolder) return;
    DataManager::Instance().ownerCards.emplace_back(cardHolder);
    eng::Ref<CardHolder> card = cardHolder;
    // The card shrinks, then sinks into the road.
    eng::Tweens::DOScale(cardHolder->transform(), 0.2f, 0.1f).OnComplete([card] {
        if (!card) return;
        auto* t = card->transform();
        if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(false);
        eng::Tweens::DOLocalMoveY(t, -0.5f, 0.2f);
    });
}

void LevelHandler::ReSetPlayerCards() {
    auto* hand = playerCardsHodler.get();
    if (!hand) return;
    hand->gameObject()->SetActive(true);
    auto& data = DataManager::Instance();
    for (auto* card : hand->gameObject()->GetComponentsInChildren<CardHolder>(true)) {
        auto* t = card->transform();
        t->SetLocalPosition(eng::Vector3(0));
        t->SetLocalEulerAngles({90, 180, 0});
        card->Init(data.GetCardInfo(card->cardInfo.id), true);
        card->SetPriceText(card->GetCardValue());
        card->SetPriceTagWhite();
        card->inputIn = false;
        card->gameObject()->SetActive(true);
    }
}

}  // namespace cr
