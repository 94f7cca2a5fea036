// The scooter on display: paid in one coin a tick; once paid in full it leaves its plot and the avatar
// rides it from then on.
#include "arcade/arcade_idle_manager.h"
#include "arcade/unlock/arc_un_lock_manager.h"
#include "arcade/unlock/pay_in.h"
#include "data/config.h"
#include "data/data_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

int ArcUnLockManager::ScooterRemaining() {
    // The cost is fixed in Config and only the paid coins are in the record; a cost of 500 with
    // 120 paid leaves 380.
    return Config::scooterUnLockCost - DataManager::ArcData().scooterCoinNum;
}

void ArcUnLockManager::SetUpScooter() {
    eng::GameObject* root = scooterRoot.get();
    // The flag turns false on purchase, so on later visits the plot stays hidden and no zone is
    // wired.
    if (!DataManager::ArcData().scooterOnLock) {
        if (root) root->SetActive(false);
        return;
    }
    if (root) root->SetActive(true);
    if (auto* zone = scooterUnLockTrigger.get()) {
        zone->gameObject()->SetActive(!ArcadeIdleManager::ArcGuideRuns());
        ArcadeIdleManager::WireTickZone(zone, this, &colTrig, [this] { ScooterTick(); });
    }
    arc::ShowRemaining(scooterUnLockCoinNum.get(), ScooterRemaining());
}

void ArcUnLockManager::ScooterTick() {
    ArcDataModel& arc = DataManager::ArcData();
    // A tick that still arrives after the purchase must not take another coin.
    if (!arc.scooterOnLock) return;
    ColliderEvent* zone = scooterUnLockTrigger.get();
    if (!arc::PayOneCoin(arc.scooterCoinNum, zone ? zone->transform() : nullptr)) return;
    arc::ShowRemaining(scooterUnLockCoinNum.get(), ScooterRemaining());
    if (arc.scooterCoinNum < Config::scooterUnLockCost) return;
    // The flag is cleared before the save, so the purchase is stored with it, and before the
    // event, so listeners already read the scooter as bought. Unlike the decoration's, the paid
    // coins are not reset.
    arc.scooterOnLock = false;
    DataManager::Instance().SaveArcData();
    if (auto* root = scooterRoot.get()) root->SetActive(false);
    EventManager::Instance().EventTrigger(EventName::UnLockScooter);
}

}  // namespace cr
