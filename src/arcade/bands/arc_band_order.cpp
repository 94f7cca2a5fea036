/*
 * Decides at scene start which bands stand in the arcade, then listens for purchases to open the
 * next one. Awake works from the lock flags in the record, while the two listeners react to the
 * unlock events and don't read the flags.
 */
#include "arcade/bands/arc_band_order.h"

#include "arcade/arcade_idle_manager.h"
#include "data/data_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

namespace {
void Hide(eng::Component* band) {
    if (band) band->gameObject()->SetActive(false);
}
}  // namespace

void ArcBandOrder::Awake() {
    const ArcDataModel& arc = DataManager::ArcData();
    if (auto* card = cardBandHandler.get()) card->InitCardBand();
    // Each band depends on the flag of the one before it. With the card band bought and the
    // monster band not, the monster band is initialised and the connect band hidden.
    if (arc.cardBandOnLock)
        Hide(monsterBandHandler.get());
    else if (auto* monster = monsterBandHandler.get())
        monster->InitMonsterBand();
    if (arc.monsterBandOnLock)
        Hide(connectBandHandler.get());
    else if (auto* connect = connectBandHandler.get())
        connect->InitConnectBand();
}

void ArcBandOrder::Start() {
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventName::UnLockCardBand, this, &ArcBandOrder::OnUnLockCardBand);
    bus.AddEventListener(EventName::UnLockMonsterBand, this, &ArcBandOrder::OnUnLockMonsterBand);
}

void ArcBandOrder::OnDestroy() {
    auto& bus = EventManager::Instance();
    bus.RemoveEventListener(EventName::UnLockCardBand, this, &ArcBandOrder::OnUnLockCardBand);
    bus.RemoveEventListener(EventName::UnLockMonsterBand, this, &ArcBandOrder::OnUnLockMonsterBand);
}

void ArcBandOrder::OnUnLockCardBand() {
    if (ArcadeIdleManager::ArcGuideRuns()) return;
    if (auto* monster = monsterBandHandler.get()) monster->InitMonsterBand();
}

// A test of monsterBandOnLock would fail here: OpenWithUpgrade sends this event before it clears
// the flag.
void ArcBandOrder::OnUnLockMonsterBand() {
    if (auto* connect = connectBandHandler.get()) connect->InitConnectBand();
}

}  // namespace cr
