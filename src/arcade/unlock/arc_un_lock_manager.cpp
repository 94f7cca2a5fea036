/*
 * Sets up the arcade from the saved record and opens it step by step as bands are unlocked. Awake
 * wires the spots and pay-in zones, then hides whatever still waits for an earlier band; Start
 * restores the wheel's pile and subscribes to the unlock events, whose handlers show and set up
 * the next band. The order is card, monster, connect, and an OnLock flag that is true means the
 * thing is still locked or unbought.
 */
#include "arcade/unlock/arc_un_lock_manager.h"

#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "data/data_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

namespace {

// Switches the zone's whole object, and does nothing when the reference is empty.
void SetShown(const eng::Ref<ColliderEvent>& zone, bool shown) {
    if (auto* z = zone.get()) z->gameObject()->SetActive(shown);
}

// A spot that sends its notification as the avatar steps onto it.
void WireSpot(ColliderEvent* spot, eng::Object* owner, const char* notice) {
    if (!spot) return;
    // The callback holds only the pointer to the notice, so the text must outlive the listener.
    spot->AddTriggerEnter(owner, [notice](eng::Collider* other) {
        if (ArcadeIdleManager::IsPlayer(other)) GameFacade::Send(notice);
    });
}

}  // namespace

// The names are picked by the enum's numeric value, so they must keep the order of WheelState;
// Ready is 1 and gives "ready".
const char* ArcUnLockManager::ToString(WheelState s) {
    static const char* const kNames[] = {"locked", "ready", "growing", "spinning", "prize", "shrinking", "resting"};
    return kNames[static_cast<int>(s)];
}

void ArcUnLockManager::Awake() {
    eng::InstanceSlot<ArcUnLockManager>::Set(this);
    WireSpots();
    SetUpDecorLeft();
    SetUpWheel();
    SetUpScooter();
    cardBandHandler.Init();
    const ArcDataModel& arc = DataManager::ArcData();
    // This must follow the set-up calls above: SetUpDecorLeft and SetUpScooter may switch their
    // zones on, and here they are switched off again while the card band is locked.
    if (arc.cardBandOnLock) {
        monsterBandHandler.SetShown(false);
        SetShown(decorLeftUnLockTrigger, false);
        SetShown(fortuneWheelUnLockTrigger, false);
        SetShown(scooterUnLockTrigger, false);
    } else {
        monsterBandHandler.Init();
    }
    if (arc.monsterBandOnLock)
        connectBandHandler.SetShown(false);
    else
        connectBandHandler.Init();
}

void ArcUnLockManager::Start() {
    // The record keeps only the number of points, so the pile is dropped anew from that count;
    // OnDestroy writes the count back.
    DropPoints(DataManager::ArcData().lotteryPointNum);
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventName::UnLockCardBand, this, &ArcUnLockManager::OnUnLockCardBand);
    bus.AddEventListener(EventName::UnLockMonsterBand, this, &ArcUnLockManager::OnUnLockMonsterBand);
    bus.AddEventListener(EventName::UnLockConnectBand, this, &ArcUnLockManager::OnUnLockConnectBand);
}

void ArcUnLockManager::OnDestroy() {
    if (auto* data = DataManager::TryInstance())
        data->arcData.lotteryPointNum = static_cast<int>(collectpoints.size());
    auto& bus = EventManager::Instance();
    bus.RemoveEventListener(EventName::UnLockCardBand, this, &ArcUnLockManager::OnUnLockCardBand);
    bus.RemoveEventListener(EventName::UnLockMonsterBand, this, &ArcUnLockManager::OnUnLockMonsterBand);
    bus.RemoveEventListener(EventName::UnLockConnectBand, this, &ArcUnLockManager::OnUnLockConnectBand);
}

void ArcUnLockManager::WireSpots() {
    WireSpot(upgradeTrigger.get(), this, PNotice::SHOW_UPGRADE);
    WireSpot(cardDrawTrigger.get(), this, PNotice::SHOW_CARDDRAW);
    WireSpot(cardGameTrigger.get(), this, PNotice::SHOW_CARDGAME);
}

void ArcUnLockManager::OnUnLockCardBand() {
    // The arcade guide reveals what comes next itself.
    if (ArcadeIdleManager::ArcGuideRuns()) return;
    // Awake skipped this band's Init while the card band was locked, so it is made up for here,
    // after the band is shown.
    monsterBandHandler.SetShown(true);
    monsterBandHandler.Init();
    const ArcDataModel& arc = DataManager::ArcData();
    // A zone whose purchase is complete stays away (the last decoration piece, the bought wheel, the
    // bought scooter).
    SetShown(decorLeftUnLockTrigger, arc.decorLeftLv < static_cast<int>(decorLeftLAP.list.size()));
    SetShown(fortuneWheelUnLockTrigger, arc.fortuneWheelOnLock);
    SetShown(scooterUnLockTrigger, arc.scooterOnLock);
}

void ArcUnLockManager::OnUnLockMonsterBand() {
    connectBandHandler.SetShown(true);
    connectBandHandler.Init();
}

// The connect band ends the chain, so no further band follows it.
void ArcUnLockManager::OnUnLockConnectBand() {}

std::string ArcUnLockManager::DescribeJson() const {
    return nlohmann::json{{"wheel", ToString(wheelState)},
                          {"wheelPile", collectpoints.size()},
                          {"decorPieces", decorLeftMeshs.size()}}
        .dump();
}

}  // namespace cr
