// Battle preparation: the hand, the fight button rule and cards placed from the card library.
#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "platform/tween/tween.h"
#include "runner/battle/battle_layers.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/battle_rules.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/battle/library_offer.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "shell/audio/audio_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

namespace {

// Builds a card from the prefab named by the player's current card skin and centres it on its
// parent. Returns nullptr when there is no prefab instance or it carries no CardHolder, so callers
// must test the result. Layer, rotation and scale are left to the caller, since hand cards and
// placed cards differ in them.
CardHolder* NewBattleCard(const CardInfo& info, eng::Transform* parent) {
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    eng::GameObject* obj =
        resources.Instantiate("Card/" + DataManager::Instance().GetPlayerData().cardSkin, parent);
    CardHolder* card = obj ? obj->GetComponent<CardHolder>() : nullptr;
    if (!card) return nullptr;
    card->Init(info, true);
    card->SetPriceText(info.price);
    card->StopSway();
    card->transform()->SetLocalPosition(eng::Vector3(0));
    return card;
}

// A lane without a handler counts as not filled.
bool Filled(const eng::Ref<eng::GameObject>& lane) {
    auto* l = BattlePlaceHandler::LaneOf(lane);
    return l && l->playerCardHolder;
}

}  // namespace

// Recomputes the whole slot state from the battle place and sends either the show or the hide
// notice, so it can be called again after any change to the slots. Without a battle place the
// fight button is hidden.
void GameManager::BattleReadiness() {
    auto* place = BattlePlace();
    bool ready = false;
    if (place) {
        battle::SlotFill fill;
        fill.left = Filled(place->laneLeft);
        fill.mid = Filled(place->laneMid);
        fill.right = Filled(place->laneRight);
        BossLaneHandler* boss = place->BossLane();
        if (boss) {
            fill.bossL = boss->leftPlayerCardHolder.get() != nullptr;
            fill.bossM = boss->midPlayerCardHolder.get() != nullptr;
            fill.bossR = boss->rightPlayerCardHolder.get() != nullptr;
        }
        // In a cross-line battle the rule also depends on whether the card library still offers a
        // pick. The power-short notice is set on each such pass, so it also goes away once a pick
        // is available again.
        if (boss && place->battleType == BattleType::CrossLine) {
            fill.libraryOffersPick = LibraryOffersAnyPick(DataManager::Instance());
            boss->ShowPowerShort(!fill.libraryOffersPick);
        }
        ready = battle::FightReady(place->battleType, fill);
    }
    GameFacade::Send(ready ? PNotice::SHOW_FIGHTBTN : PNotice::HIDE_FIGHTBTN);
}

// Lays out one slot per owned card, then fills the slots from the left end of the index range with
// the current cards. Surplus slots stay empty, and current cards beyond the number of slots are
// not shown.
void GameManager::InitPlayerCards() {
    auto* level = curLevel.get();
    eng::Transform* hand = level ? level->playerCardsHodler.get() : nullptr;
    if (!hand) return;
    auto& data = DataManager::Instance();
    const int m = static_cast<int>(data.ownerCards.size());
    const int half = (m - m % 2) / 2;
    std::vector<eng::Transform*> slots;
    for (int i = 0; i < m; ++i) {
        auto* slot = eng::GameObject::Create("CardSlot" + std::to_string(i), hand)->transform();
        // Centres the row with 0.7 between neighbours. With m = 5, half is 2 and the offsets run
        // -1.4, -0.7, 0, 0.7, 1.4. With m = 4, half is also 2, and the extra 0.35 turns -1.4 to
        // 0.7 into -1.05 to 1.05.
        float side = static_cast<float>(i - half) * 0.7f + (m % 2 == 0 ? 0.35f : 0.f);
        // The row stands 10 units in front of the hand, and each slot is 0.1 higher than the one
        // before, so that neighbouring cards do not share a height.
        slot->SetPosition(hand->position() + hand->forward() * 10.f + hand->right() * side +
                          eng::Vector3(0, 0.1f * static_cast<float>(i), 0));
        slot->SetLocalEulerAngles({0, 180, 0});
        slots.push_back(slot);
    }
    for (size_t i = 0; i < data.curCards.size() && i < slots.size(); ++i) {
        CardHolder* card = NewBattleCard(data.curCards[i], slots[i]);
        if (!card) continue;
        card->gameObject()->SetLayer(battle_layer::kCard);
        card->transform()->SetLocalScale(eng::Vector3(0.5f));
        card->transform()->SetLocalEulerAngles({90, 180, 0});
        card->SetPriceTagWhite();
    }
}

// Puts a library card into the boss-lane slot remembered in selectedCollider. The selection is
// dropped when the slot has no position or already holds a card.
void GameManager::PlaceCard(const CardInfo& info) {
    auto* place = BattlePlace();
    BossLaneHandler* boss = place ? place->BossLane() : nullptr;
    eng::Collider* slot = selectedCollider.get();
    eng::Transform* at = boss ? boss->GetPlayerPos(slot) : nullptr;
    auto* level = curLevel.get();
    // The order of the tests matters: at is null whenever boss is null, so GetCardHolder is not
    // reached without a boss lane.
    if (!at || !level || boss->GetCardHolder(slot)) {
        selectedCollider = nullptr;
        return;
    }
    CardHolder* card = NewBattleCard(info, level->playerCardsHodler.get());
    if (!card) return;
    auto* t = card->transform();
    t->SetLocalEulerAngles({90, 0, 0});
    card->SetPriceTagWhite();
    t->SetLocalScale(eng::Vector3(0));
    // A tween still running on the card would compete with the pop-in from scale 0 to 0.5.
    eng::Tweens::Kill(t);
    t->SetPosition(at->position());
    eng::Tweens::DOScale(t, 0.5f, 0.5f);
    // Marks the card as placed. It is a child of the hand, and StartFight hides the hand's cards
    // that lack this flag.
    card->inputIn = true;
    card->cardBase = slot;
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("GetAndPut");
    boss->InitPlayerMonster(card, slot);
    selectedCollider = nullptr;
    // Runs last because the readiness check reads the boss lane's card holders, which must already
    // reflect the new card.
    BattleReadiness();
}

}  // namespace cr
