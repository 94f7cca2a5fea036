// The fortune wheel's purchase: 50 coins paid into its zone one a tick, the wheel filling in as they come;
// the 50th turns it once and opens its spin zone.
#include "arcade/arcade_idle_manager.h"
#include "arcade/unlock/arc_un_lock_manager.h"
#include "arcade/unlock/change_amount.h"
#include "arcade/unlock/pay_in.h"
#include "data/data_manager.h"

namespace cr {

namespace {

constexpr int kWheelCost = 50;

// The share of the wheel that is filled in: 20 coins of 50 give 0.4. Without the casts, integer
// division would give 0 until the last coin.
float WheelAmount(int paid) {
    return static_cast<float>(paid) / static_cast<float>(kWheelCost);
}

}  // namespace

int ArcUnLockManager::WheelRemaining() {
    return kWheelCost - DataManager::ArcData().fortuneWheelCoinNum;
}

// Brings the wheel to the state in the saved record: still for sale, with the fill and the
// remaining cost restored, or bought, fully filled and ready to spin. The prize pile's zone is
// wired in both cases.
void ArcUnLockManager::SetUpWheel() {
    ArcDataModel& arc = DataManager::ArcData();
    // Paid in full but left before the wheel turned: the purchase is complete, or the zone, which takes no
    // more coins, would keep the wheel locked for good.
    if (arc.fortuneWheelOnLock && arc.fortuneWheelCoinNum >= kWheelCost) {
        arc.fortuneWheelOnLock = false;
        DataManager::Instance().SaveArcData();
    }
    ColliderEvent* payIn = fortuneWheelUnLockTrigger.get();
    if (arc.fortuneWheelOnLock) {
        for (auto& m : arc::MaterialsUnder(fortuneWheelRoot.get())) {
            m->SetFloat(arc::kChangeAmount, WheelAmount(arc.fortuneWheelCoinNum));
            // Kept so that WheelPayInTick can animate the same materials with each coin.
            fortuneMats.push_back(m);
        }
        // While the arcade guide runs at set-up, the pay-in tile stays hidden.
        if (payIn) payIn->gameObject()->SetActive(!ArcadeIdleManager::ArcGuideRuns());
        if (auto* spin = fortuneWheelLotteryTrigger.get()) spin->gameObject()->SetActive(false);
        ArcadeIdleManager::WireTickZone(payIn, this, &colTrig, [this] { WheelPayInTick(); });
        arc::ShowRemaining(fortuneWheelUnLockCoinNum.get(), WheelRemaining());
    } else {
        for (auto& m : fortuneMats) m->SetFloat(arc::kChangeAmount, 1);
        arc::SetChangeAmount(fortuneWheelRoot.get(), 1);
        if (payIn) payIn->gameObject()->SetActive(false);
        WireLottery();
    }
    ArcadeIdleManager::WireTickZone(wheelCollectPoint.get(), this, &colTrig, [this] { WheelPileTick(); });
}

void ArcUnLockManager::WheelPayInTick() {
    ArcDataModel& arc = DataManager::ArcData();
    // The zone can still tick between the last coin and WheelBought hiding it; this keeps a 51st
    // coin from being taken.
    if (arc.fortuneWheelCoinNum >= kWheelCost) return;
    ColliderEvent* zone = fortuneWheelUnLockTrigger.get();
    // The count goes in by reference and is raised inside, so the label and the fill below already
    // include this coin.
    if (!arc::PayOneCoin(arc.fortuneWheelCoinNum, zone ? zone->transform() : nullptr)) return;
    arc::ShowRemaining(fortuneWheelUnLockCoinNum.get(), WheelRemaining());
    eng::GameObject* root = fortuneWheelRoot.get();
    if (!root) return;
    for (auto& m : fortuneMats) arc::DOChangeAmount(root, m, WheelAmount(arc.fortuneWheelCoinNum), 0.04f);
    eng::Tweens::Sequence(this)
        .Append(eng::Tweens::DOShakeScale(root->transform(), 0.03f, 0.15f, 2, 90, false))
        .AppendCallback([this] {
            // The record is read when the shake ends, not when the coin was paid. If the 49th
            // coin's shake ends after the 50th is paid, it completes the purchase; the 50th's own
            // shake then finds the lock cleared and does nothing, so WheelBought runs once.
            const ArcDataModel& now = DataManager::ArcData();
            if (now.fortuneWheelCoinNum >= kWheelCost && now.fortuneWheelOnLock) WheelBought();
        });
}

// The lock is cleared and saved last. The paid coins were stored as they came in, so if the game
// ends before this save, SetUpWheel finds 50 coins with the lock still on and completes the
// purchase.
void ArcUnLockManager::WheelBought() {
    eng::GameObject* root = fortuneWheelRoot.get();
    if (root) {
        eng::Tweens::DORotate(root->transform(), {0, 360, 0}, 0.5f, eng::RotateMode::LocalAxisAdd);
        if (auto* fx = root->GetComponentInChildren<eng::ParticleEffect>(true)) fx->Play();
    }
    if (auto* payIn = fortuneWheelUnLockTrigger.get()) payIn->gameObject()->SetActive(false);
    WireLottery();
    ArcDataModel& arc = DataManager::ArcData();
    arc.fortuneWheelOnLock = false;
    DataManager::Instance().SaveArcData();
}

}  // namespace cr
