/*
 * Runs one side's character at the card table: picks the body to show, deals that side's stake as
 * card objects and passes triggers to the animator. Init has to come before SetAnimator, which
 * does nothing while no body is chosen. Dealt cards go into the manager's shared list, where both
 * sides' cards end up together.
 */
#include "contest/card_character_item.h"

#include <nlohmann/json.hpp>

#include "contest/card_game_mgr.h"
#include "contest/game_card_item.h"
#include "platform/resources/resources.h"
#include "platform/tween/tween.h"

namespace cr {

// The player uses the first body and the rest are left as they are. An opponent shows the body
// matching the tier and hides the others.
void CardCharacterItem::Init() {
    if (type == CharacterType::Player) {
        if (body_Items.empty()) return;
        animator = body_Items.front();
        if (auto* a = animator.get()) a->gameObject()->SetActive(true);
        return;
    }
    // Tiers count from 1, so tier 1 shows body 0. A tier with no matching body hides them all and
    // leaves the animator empty.
    const size_t shown = static_cast<size_t>(CardGameMgr::Tier() - 1);
    animator = {};
    for (size_t i = 0; i < body_Items.size(); ++i) {
        auto* body = body_Items[i].get();
        if (!body) continue;
        body->gameObject()->SetActive(i == shown);
        if (i == shown) animator = body;
    }
}

void CardCharacterItem::DealCard() {
    auto* mgr = CardGameMgr::Instance();
    if (!mgr) return;
    const auto& stake = type == CharacterType::Player ? mgr->selectedCards : mgr->opponentCards;
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    for (size_t i = 0; i < stake.size(); ++i) {
        eng::GameObject* card = resources.Instantiate(card_Item, transform());
        auto* item = card ? card->GetComponent<GameCardItem>() : nullptr;
        if (!item) continue;
        // A stake larger than the number of points still gets its cards, but the extra ones are
        // initialised with a null point.
        eng::Transform* point = i < card_Points.size() ? card_Points[i].get() : nullptr;
        item->Init(stake[i], type, point);
        mgr->gameCards.emplace_back(item);
    }
}

void CardCharacterItem::SetAnimator(const std::string& name) {
    if (auto* a = animator.get()) a->SetTrigger(name);
}

void CardCharacterItem::OnSlapLanded() {
    auto* t = table.get();
    if (!t || eng::Tweens::IsTweening(t->gameObject())) return;
    eng::Tweens::DOPunchPosition(t, {0, -0.04f, 0}, 0.25f, 8, 0.6f);
}

std::string CardCharacterItem::DescribeJson() const {
    nlohmann::ordered_json j;
    j["type"] = ToString(type);
    auto* a = animator.get();
    // With no body chosen, both fields are empty strings, so the keys stay the same.
    j["body"] = a ? a->gameObject()->name() : "";
    j["animatorState"] = a ? a->currentStateName() : "";
    return j.dump();
}

}  // namespace cr
