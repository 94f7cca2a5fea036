#include "arcade/bands/arc_band.h"

#include "arcade/arcade_idle_manager.h"
#include "data/data_manager.h"
#include "platform/core/creator_scope.h"
#include "platform/tween/tween.h"
#include "services/pools/arc_coin_pool.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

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
    if (auto* label = unLockText.get()) label->text = std::to_string(Fields().price - *Fields().paid);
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

void ArcBand::PayInTick() {
    const Record r = Fields();
    if (DataManager::GetCoins() <= 0 || *r.paid >= r.price) return;
    *r.paid += 1;
    auto& data = DataManager::Instance();
    data.UpdataCoins(-1);
    GameFacade::Send(PNotice::UPDATE_ARCDATA_INFO);
    SetLabel();
    if (auto* zone = unLockCollider.get()) band::FlyCoin(zone->transform()->position());
    if (*r.paid >= r.price) OnPaidInFull();
    // The coin is stored as taken at once; so is what it paid for (with the band it bought), or a game
    // killed now would have lost the coin.
    data.SaveArcData();
}

void ArcBand::OutputTick() {
    ArcPlayerController* player = Player();
    eng::GameObject* holder = player ? player->objectHolder.get() : nullptr;
    if (!holder || output.empty()) return;
    const SCarryObject item = output.stored().back();
    CarryObject* product = output.Pop();
    if (!product) return;
    eng::Transform* t = product->transform();
    eng::Tweens::Kill(product->gameObject());
    t->SetParent(holder->transform(), true);
    const float i = static_cast<float>(t->GetSiblingIndex());
    eng::Tweens::DOLocalJump(t, {0, i * 0.25f, HoldZ()}, 1, 1, 1);
    eng::Tweens::DOLocalRotate(t, {90, 180, 0}, 1);
    onTheirWay_.push_back(item);
    eng::Ref<eng::GameObject> landed = product->gameObject();
    eng::Tweens::DelayedCall(this, 0.75f, [this, landed, lv = item.lv] {
        // The calls all wait the same time, so the oldest one lands first.
        if (!onTheirWay_.empty()) onTheirWay_.erase(onTheirWay_.begin());
        BeforeGrant();
        if (auto* p = Player()) p->GetProp(lv, 1);
        if (landed) eng::Destroy(landed.get());
        AfterGrant();
    });
}

namespace band {

void FlyCoin(eng::Vector3 target) {
    auto* pool = ArcCoinPool::Instance();
    ArcPlayerController* player =
        ArcadeIdleManager::Instance() ? ArcadeIdleManager::Instance()->playerController.get() : nullptr;
    if (!pool || !player) return;
    eng::GameObject* coin = pool->Get();
    if (!coin) return;
    coin->transform()->SetPosition(player->transform()->position() + eng::Vector3(0, 0.6f, 0));
    coin->SetActive(true);
    eng::Ref<eng::GameObject> ref = coin;
    // The flight belongs to the coin, which lives with the pool: it lands back in the pool even when the
    // zone it flies into is gone first.
    eng::OwnerOnly coinsOwnFlight;
    eng::Tweens::DOJump(coin->transform(), target, 0.5f, 1, 0.5f).OnComplete([ref] {
        if (!ref) return;
        ref->SetActive(false);
        if (auto* p = ArcCoinPool::Instance()) p->Put(ref.get());
    });
}

}  // namespace band

}  // namespace cr
