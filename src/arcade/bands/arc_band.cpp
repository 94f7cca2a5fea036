/*
 * Takes the player's coins until a band is bought, then hands its finished products over one per
 * tick. Both zones share one countdown. Fields() returns pointers into the arcade record, so a
 * payment changes the record at once. A product in flight is listed in onTheirWay_ until it is
 * granted.
 */
#include "arcade/bands/arc_band.h"

#include "arcade/arcade_idle_manager.h"
#include "arcade/unlock/pay_in.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"

namespace cr {

// The lock outranks onWork, so a locked band never reports Working.
ArcBand::State ArcBand::state() const {
    if (*Fields().onLock) return State::Locked;
    return onWork ? State::Working : State::Idle;
}

int ArcBand::PriceLeft() const {
    const Record r = Fields();
    return *r.onLock ? std::max(0, r.price - *r.paid) : 0;
}

ArcPlayerController* ArcBand::Player() {
    auto* manager = ArcadeIdleManager::Instance();
    return manager ? manager->playerController.get() : nullptr;
}

void ArcBand::Awake() {
    ArcadeIdleManager::WireTickZone(unLockCollider.get(), this, &colTrig, [this] { PayInTick(); });
    ArcadeIdleManager::WireTickZone(moneyStackPoint.get(), this, &colTrig, [this] { OutputTick(); });
}

void ArcBand::SetLabel() {
    arc::ShowRemaining(unLockText.get(), Fields().price - *Fields().paid);
}

void ArcBand::ShowLocked(bool locked) {
    if (auto* m = model.get()) m->gameObject()->SetActive(!locked);
    if (auto* zone = unLockCollider.get()) zone->gameObject()->SetActive(locked);
    if (locked) SetLabel();
}

bool ArcBand::ShowBand() {
    gameObject()->SetActive(true);
    const bool locked = *Fields().onLock;
    ShowLocked(locked);
    return !locked;
}

// The price is checked before a coin is taken, so nothing is paid beyond it. r.paid points into
// the record and shows the new sum after the payment.
void ArcBand::PayInTick() {
    const Record r = Fields();
    eng::Transform* zone = unLockCollider ? unLockCollider->transform() : nullptr;
    if (*r.paid >= r.price || !arc::PayOneCoin(*r.paid, zone)) return;
    SetLabel();
    if (*r.paid < r.price) return;
    OnPaidInFull();
    // Stored with the coin that bought it: a band paid in full and still locked would never open.
    DataManager::Instance().SaveArcData();
}

void ArcBand::OutputTick() {
    ArcPlayerController* player = Player();
    eng::GameObject* holder = player ? player->objectHolder.get() : nullptr;
    if (!holder || output.empty()) return;
    // Copied before Pop, which takes the entry off the pile.
    const SCarryObject item = output.stored().back();
    CarryObject* product = output.Pop();
    if (!product) return;
    eng::Transform* t = product->transform();
    // Ends any move still running, which would fight the jump.
    eng::Tweens::Kill(product->gameObject());
    t->SetParent(holder->transform(), true);
    // Read after reparenting, so it counts what the holder already carries: index 3 flies to
    // height 0.75.
    const float i = static_cast<float>(t->GetSiblingIndex());
    eng::Tweens::DOLocalJump(t, {0, i * 0.25f, HoldZ()}, 1, 1, 1);
    eng::Tweens::DOLocalRotate(t, {90, 180, 0}, 1);
    onTheirWay_.push_back(item);
    eng::Ref<eng::GameObject> landed = product->gameObject();
    // Fires before the 1 s jump ends, so the product is granted and removed just short of landing.
    eng::Tweens::DelayedCall(this, 0.75f, [this, landed, lv = item.lv] {
        // The calls all wait the same time, so the oldest one lands first.
        if (!onTheirWay_.empty()) onTheirWay_.erase(onTheirWay_.begin());
        BeforeGrant();
        if (auto* p = Player()) p->GetProp(lv, 1);
        if (landed) eng::Destroy(landed.get());
        AfterGrant();
    });
}

}  // namespace cr
