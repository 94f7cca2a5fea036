/*
 * Puts two cards side by side on the road and offers a different draw on each where the records
 * allow it. Start and a change of card frame both run Build, which destroys the old pair, creates
 * two cards in the current skin and fills them through DrawRoadCard. After a purchase the GetCard
 * event comes back here, and the partner's collider is switched off so that it can't be bought
 * too.
 */
#include "runner/cards/card_group.h"

#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "runner/cards/card_holder.h"
#include "runner/game_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

std::string CardGroup::DescribeJson() const {
    std::string cards;
    for (auto& c : cardHolders) {
        if (!c) continue;
        auto* collider = c->boxCollider.get();
        // The partner of a bought card keeps isFree true and only loses its collider, so both have
        // to be checked.
        const bool buyable = c->isFree && collider && collider->enabled();
        cards += std::string(cards.empty() ? "" : ",") + "{\"id\":" + std::to_string(c->cardInfo.id) +
                 ",\"temp\":" + std::to_string(c->cardInfo.temp) +
                 ",\"isFree\":" + (c->isFree ? "true" : "false") +
                 ",\"buyable\":" + (buyable ? "true" : "false") + "}";
    }
    return "{\"cards\":[" + cards + "],\"lastLv\":" + std::to_string(lastLv) + "}";
}

void CardGroup::Awake() {
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventName::GetCard, this, &CardGroup::OnGetCard);
    bus.AddEventListener(EventName::ChangeCardFrame, this, &CardGroup::OnChangeCardFrame);
}

void CardGroup::OnDestroy() {
    auto& bus = EventManager::Instance();
    bus.RemoveEventListener(EventName::GetCard, this, &CardGroup::OnGetCard);
    bus.RemoveEventListener(EventName::ChangeCardFrame, this, &CardGroup::OnChangeCardFrame);
}

void CardGroup::Start() {
    Build();
}

void CardGroup::OnChangeCardFrame() {
    Build();
}

void CardGroup::Build() {
    for (auto& c : cardHolders)
        if (c) eng::Destroy(c->gameObject());
    cardHolders.clear();
    auto& data = DataManager::Instance();
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    const std::string path = "Card/" + data.GetPlayerData().cardSkin;
    // Left comes first, so index 0 stands at x = -1.4 and index 1 at x = 1.4.
    for (float x : {-kCardX, kCardX}) {
        eng::GameObject* card = resources.Instantiate(path, transform());
        CardHolder* holder = card ? card->GetComponent<CardHolder>() : nullptr;
        if (!holder) {
            if (card) eng::Destroy(card);
            return;
        }
        card->transform()->SetLocalPosition({x, kCardY, 0});
        card->transform()->SetLocalRotation(eng::Quaternion(1, 0, 0, 0));
        cardHolders.emplace_back(holder);
    }
    lastLv = 0;
    cardIndexes.clear();
    // The draw starts from an empty state, so records of the former pair may come up again; the
    // public fields receive the outcome afterwards.
    CardDrawState draw;
    int g = eng::Context::Current().random().Range(0, 2);
    // The side drawn first is random, because the second draw is limited by the first: with g = 1
    // the right card draws first, then the left.
    for (int i : {g, 1 - g}) {
        CardInfo* info = DrawRoadCard(data.cardList, GameManager::cardProbs(), data.kgState, draw);
        if (info) cardHolders[static_cast<size_t>(i)]->Init(*info, false);
    }
    lastLv = draw.lastLv;
    cardIndexes = draw.cardIndexes;
}

void CardGroup::OnGetCard(CardHolder* card) {
    // GetCard is raised for a bought card of whichever group, so a card that isn't in this pair
    // must leave the pair untouched.
    bool ours = false;
    for (auto& c : cardHolders) ours |= c == card;
    if (!ours) return;
    // Only one card of a pair can be taken.
    for (auto& c : cardHolders)
        if (c && c != card)
            if (auto* collider = c->boxCollider.get()) collider->SetEnabled(false);
}

}  // namespace cr
