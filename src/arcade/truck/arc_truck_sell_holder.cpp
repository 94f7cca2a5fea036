#include "arcade/truck/arc_truck_sell_holder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "arcade/truck/arc_sell_rules.h"
#include "arcade/truck/arc_truck_drive.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "services/pools/arc_coin_pool.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

namespace {
// More coins than a pile can usefully show are not burst out: the rest stays counted for the next visit.
constexpr int kMaxPileBuilt = 500;
}  // namespace

void ArcTruckSellHolder::Awake() {
    eng::InstanceSlot<ArcTruckSellHolder>::Set(this);
    WireZones();
    auto* data = DataManager::TryInstance();
    if (!data) return;
    const int stored = std::max(0, data->arcData.truckCoinsNum);
    data->arcData.truckCoinsNum = 0;
    unbuilt_ = std::max(0, stored - kMaxPileBuilt);
    ExplosiveGoldCoins(std::min(stored, kMaxPileBuilt));
}

void ArcTruckSellHolder::WireZones() {
    auto openSell = [this](ColliderEvent* zone) {
        if (!zone) return;
        zone->AddTriggerEnter(this, [](eng::Collider* other) {
            if (ArcadeIdleManager::IsPlayer(other)) GameFacade::Send(PNotice::SHOW_PROBSELL);
        });
    };
    // One countdown for both zones: the sell zone only runs it, the pile hands out a coin per tick.
    ArcadeIdleManager::WireTickZone(sellCollider.get(), this, &colTrig, [] {});
    ArcadeIdleManager::WireTickZone(moneyStackPoint.get(), this, &colTrig, [this] { PickUpTick(); });
    openSell(sellCollider.get());
    openSell(moneyStackPoint.get());
}

void ArcTruckSellHolder::ExplosiveGoldCoins(int num) {
    auto* pool = ArcCoinPool::Instance();
    eng::Transform* body = truck.get();
    eng::Transform* pile = moneyStackPoint ? moneyStackPoint->transform() : nullptr;
    if (num <= 0 || !pool || !body || !pile) return;
    if (auto* fx = truckCollectParticle.get()) fx->Play();
    eng::Tweens::DOShakeScale(body, 0.2f, 0.1f, 4, 180, true);
    for (int i = 0; i < num; ++i) {
        eng::GameObject* coin = pool->Get();
        if (!coin) return;
        const int k = CoinsOnPile();
        eng::Transform* t = coin->transform();
        t->SetPosition(body->position());
        coin->SetActive(true);
        coins.emplace_back(coin);
        t->SetParent(pile, true);
        const eng::Vector3 target = arc::CoinPilePlace(pile->position(), pile->right(), pile->forward(), k);
        eng::Tweens::DOJump(t, target, 3, 1, 1);
        eng::Tweens::DOLocalRotate(t, {0, 0, 0}, 1);
    }
}

void ArcTruckSellHolder::PickUpTick() {
    auto* manager = ArcadeIdleManager::Instance();
    ArcPlayerController* avatar = manager ? manager->playerController.get() : nullptr;
    if (!avatar || coins.empty()) return;
    eng::GameObject* coin = coins.back().get();
    coins.pop_back();
    if (!coin) return;
    flying_.emplace_back(coin);
    avatar->GetCoin(coin);
}

void ArcTruckSellHolder::LoadBed(int propLv, int count) {
    if (auto* d = drive.get()) d->Load(propLv, count);
}

void ArcTruckSellHolder::LateUpdate() {
    // A coin back in the pool has landed and counted (seen here, after the tweens, before any part can
    // take it out of the pool again).
    auto* pool = ArcCoinPool::Instance();
    std::erase_if(flying_, [pool](const eng::Ref<eng::GameObject>& c) {
        return c && pool && c->transform()->parent() == pool->transform();
    });
}

void ArcTruckSellHolder::OnDestroy() {
    auto* data = DataManager::TryInstance();
    if (!data) return;
    // The scene's objects read as gone by now: the pile and the flights are counted from their lists.
    auto* pool = ArcCoinPool::Instance();
    long long left = static_cast<long long>(coins.size()) + unbuilt_;
    for (auto& c : flying_)
        if (!c || !pool || c->transform()->parent() != pool->transform()) ++left;
    data->arcData.Raise(data->arcData.truckCoinsNum, left);
}

std::string ArcTruckSellHolder::DescribeJson() const {
    return nlohmann::json{{"coins", coins.size()}, {"flying", flying_.size()}}.dump();
}

}  // namespace cr
