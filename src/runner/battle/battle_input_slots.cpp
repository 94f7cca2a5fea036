// Slots under the pointer: which slot a collider is, a tap on a boss slot, a card sent back to the hand.
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "runner/battle/battle_input.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"

namespace cr {

// Searches the collider's parents for a lane first and a boss lane second, and accepts only a
// collider that the lane itself has registered as a slot. Null or any other collider gives a
// SlotHit whose valid() is false.
SlotHit SlotOf(eng::Collider* collider) {
    SlotHit out;
    if (!collider) return out;
    auto* owner = collider->gameObject();
    if (auto* lane = owner->GetComponentInParent<LaneHandler>();
        lane && lane->slotCollider.get() == collider) {
        out.lane = lane;
        out.cardPos = lane->playerPos.get();
        out.occupied = static_cast<bool>(lane->playerCardHolder);
    } else if (auto* boss = owner->GetComponentInParent<BossLaneHandler>(); boss && boss->IsSlot(collider)) {
        out.boss = boss;
        out.cardPos = boss->GetPlayerPos(collider);
        out.occupied = boss->GetCardHolder(collider) != nullptr;
    }
    return out;
}

void ReturnCard(GameManager& gm, CardHolder& card) {
    auto* t = card.transform();
    card.inputIn = false;
    t->SetLocalScale(eng::Vector3(0.5f));
    // The callback runs 0.2 s later, so it captures a Ref and tests it before it turns the card.
    eng::Ref<CardHolder> ref = &card;
    eng::Tweens::DOLocalMove(t, eng::Vector3(0), 0.2f).OnComplete([ref] {
        if (!ref) return;
        ref->transform()->SetLocalEulerAngles(BattleInput::HandEuler());
        eng::LogInfo("回复卡片角度");
    });
    // Cleared at once rather than when the tween ends: the drag is over while the card still
    // glides back.
    gm.curDragCard = nullptr;
}

void BattleInput::BossSlotTap(GameManager& gm, BattlePlaceHandler& place, const eng::Ray& ray) {
    eng::Collider* hit = Cast(ray, gm.cardBaseLayer, nullptr);
    const SlotHit slot = SlotOf(hit);
    BossLaneHandler* boss = place.BossLane();
    // Ordinary lane slots are valid too but have a null slot.boss; without the last test they
    // would match a place that has no boss lane.
    if (!slot.valid() || slot.boss != boss || !boss) return;
    if (!slot.occupied) {
        gm.disableRays = true;
        gm.selectedCollider = hit;
        GameFacade::ShowView(ViewName::KakuPanel);
        EventManager::Instance().EventTrigger(EventName::BossGuideCompleted);
        return;
    }
    CardHolder* card = boss->GetCardHolder(hit);
    auto& data = DataManager::Instance();
    // The refund and the removal read cardInfo, so both come before the card is destroyed.
    // BattleReadiness runs last, after the slot has been reset.
    data.curPower += card->cardInfo.price;
    data.RemoveSelectedCard(card->cardInfo.id, 1);
    eng::Destroy(card->gameObject());
    boss->ResetCardInfo(hit);
    gm.BattleReadiness();
}

}  // namespace cr
