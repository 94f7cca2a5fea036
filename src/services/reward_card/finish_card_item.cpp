/*
 * Runs one reward card from a click to the credited copy. Init must come first, as it sets the
 * host and clears the previous showing. Clicked leads to GetCard directly or through a video;
 * GetCard marks the card as turned, informs the host, draws a card and starts the flip, which
 * shows the face half-way and credits the copy at the end.
 */
#include "services/reward_card/finish_card_item.h"

#include "data/data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"

namespace cr {

namespace {

// A flip is two tweens of this length, 0.5 in all.
constexpr float kHalfTurn = 0.25f;

}  // namespace

std::string CardPicture(const CardInfo& card) {
    // A card with id 7 and no picture of its own gives "CardFace/7".
    return card.card.empty() ? "CardFace/" + std::to_string(card.id) : card.card;
}

void FinishCardItem::Init(FinishCardHost* host) {
    host_ = host;
    // Ends a flip left from an earlier showing before the rotations and the card are reset.
    turn_.Kill();
    card = CardInfo{};
    received = false;
    receivedCount = 0;
    if (auto* i = image.get()) {
        i->sprite = back;
        i->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    if (auto* v = video.get()) v->SetActive(false);
    if (auto* g = infos.get()) g->SetActive(false);
    if (auto* b = button.get()) b->interactable = true;
    transform()->SetLocalEulerAngles({0, 0, 0});
    // An empty pool makes the next GetRandomCard build it from the new host's list.
    randomCards.clear();
    maxLvCard = CardInfo{};
}

void FinishCardItem::UpdateState(int count) {
    receivedCount = count;
    // The video badge shows once some card has been turned, and only on cards still face down.
    if (auto* v = video.get()) v->SetActive(count > 0 && !received);
}

void FinishCardItem::Clicked() {
    PlaySfx("Click");
    if (received || !host_ || host_->SourceCards().empty()) return;
    if (receivedCount == 0) {
        GetCard();
        return;
    }
    auto* hostBridge = Constant::Instance();
    if (!hostBridge) return;
    // The reward may come after this screen is gone.
    hostBridge->openVideo([self = eng::Ref<FinishCardItem>(this)] {
        // GetCard checks `received` and the source list again, since both may have changed while
        // the video ran.
        if (auto* item = self.get()) item->GetCard();
    });
}

void FinishCardItem::GetCard() {
    if (received || !host_) return;
    const std::vector<CardInfo>& source = host_->SourceCards();
    // Nothing to show, so nothing is turned or credited.
    if (source.empty()) return;
    if (auto* b = button.get()) b->interactable = false;
    // Set before the host is told, so an UpdateState call made in response keeps this card's badge
    // hidden.
    received = true;
    receivedCount += 1;
    if (auto* v = video.get()) v->SetActive(false);
    host_->UpdateCards(receivedCount);
    // The count passed is the number of turns before this one: 0 and 1 draw at random, and 2, the
    // third turn, gives the best card.
    card = GetRandomCard(receivedCount - 1, source);
    Turn();
}

// Needs a non-empty list, because cards[best] is read even when the loop does not run;
// GetRandomCard checks this first.
void FinishCardItem::BuildPool(const std::vector<CardInfo>& cards) {
    size_t best = 0;
    for (size_t i = 1; i < cards.size(); ++i)
        if (cards[i].lv >= cards[best].lv && cards[i].id > cards[best].id) best = i;
    maxLvCard = cards[best];
    randomCards.clear();
    // Leaves out one position, not one id, so a second copy of the best card stays in the random
    // pool.
    for (size_t i = 0; i < cards.size(); ++i)
        if (i != best) randomCards.push_back(cards[i]);
}

CardInfo FinishCardItem::GetRandomCard(int count, const std::vector<CardInfo>& cards) {
    if (randomCards.empty()) {
        if (cards.empty()) return {};
        BuildPool(cards);
    }
    // A list holding only its best card has nothing else to draw: that card it is.
    if (count >= 2 || randomCards.empty()) return maxLvCard;
    auto& rng = eng::Context::Current().random();
    // The drawn card is not removed, and each item has its own pool, so two items can draw the
    // same card.
    return randomCards[static_cast<size_t>(rng.Range(0, static_cast<int>(randomCards.size())))];
}

void FinishCardItem::Turn() {
    turn_ = eng::Tweens::DOLocalRotate(transform(), {0, 90, 0}, kHalfTurn).SetEase(eng::Ease::Linear);
    turn_.OnComplete([this] {
        // At 90 degrees the card is edge-on, which hides the change from back to face.
        ShowFace();
        turn_ = eng::Tweens::DOLocalRotate(transform(), {0, 180, 0}, kHalfTurn).SetEase(eng::Ease::Linear);
        turn_.OnComplete([this] {
            if (auto* g = infos.get()) g->SetActive(true);
            // Reads `card` only when the flip ends, so it must not change while the flip runs.
            DataManager::Instance().SetCardCount(card.id, 1);
        });
    });
}

void FinishCardItem::ShowFace() {
    if (auto* i = image.get()) {
        i->sprite = CardPicture(card);
        // Offsets the item's own turn to 180 degrees, so the picture does not end up mirrored.
        i->transform()->SetLocalEulerAngles({0, 180, 0});
    }
    if (auto* burst = sparkle.get()) burst->Play();
    if (auto* t = text_Name.get()) t->SetText(card.name);
    if (auto* t = text_Hp.get()) t->SetText(std::to_string(card.hp));
    if (auto* t = text_Atk.get()) t->SetText(std::to_string(card.atk));
    if (auto* t = text_Def.get()) t->SetText(std::to_string(card.def));
}

}  // namespace cr
