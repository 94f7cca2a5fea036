#include "arcade/unlock/pay_in.h"

#include "arcade/arcade_idle_manager.h"
#include "data/data_manager.h"
#include "platform/core/creator_scope.h"
#include "platform/tween/tween.h"
#include "services/pools/arc_coin_pool.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr::arc {

bool PayOneCoin(int& paid, eng::Transform* zone) {
    if (DataManager::GetCoins() <= 0) return false;
    auto& data = DataManager::Instance();
    // The coin goes into the zone's count and that count is stored before the coin leaves the player's
    // purse, so a game killed between the two saves never loses a paid coin.
    data.arcData.Raise(paid, 1);
    data.SaveArcData();
    data.UpdataCoins(-1);
    GameFacade::Send(PNotice::UPDATE_ARCDATA_INFO);
    FlyCoinInto(zone);
    return true;
}

void FlyCoinInto(eng::Transform* zone) {
    auto* manager = ArcadeIdleManager::Instance();
    auto* pool = ArcCoinPool::Instance();
    ArcPlayerController* avatar = manager ? manager->playerController.get() : nullptr;
    if (!zone || !pool || !avatar) return;
    eng::GameObject* coin = pool->Get();
    if (!coin) return;
    coin->transform()->SetPosition(avatar->transform()->position() + eng::Vector3(0, 0.6f, 0));
    coin->SetActive(true);
    eng::Ref<eng::GameObject> flying = coin;
    // The coin belongs to the pool, which outlives the scene: a visit ending mid-flight still lands it
    // back in the pool rather than leaving it hanging in the air.
    eng::OwnerOnly theCoinsOwn;
    eng::Tweens::DOJump(coin->transform(), zone->position(), 0.5f, 1, 0.5f).OnComplete([flying] {
        if (!flying) return;
        flying->SetActive(false);
        if (auto* p = ArcCoinPool::Instance()) p->Put(flying.get());
    });
}

void ShowRemaining(eng::TextMesh* label, int remaining) {
    if (label) label->text = std::to_string(remaining);
}

}  // namespace cr::arc
