// The wheel's pile of won collect points: pieces fall onto it from high above, layered as the main pile,
// and the avatar picks them up as from the main pile (quietly, and without telling the guide).
#include "arcade/arcade_idle_manager.h"
#include "arcade/unlock/arc_un_lock_manager.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "services/pools/collect_point_pool.h"

namespace cr {

void ArcUnLockManager::DropPoints(int n) {
    auto* pool = CollectPointPool::Instance();
    ColliderEvent* zone = wheelCollectPoint.get();
    if (!pool || !zone) return;
    eng::Transform* pile = zone->transform();
    for (int i = 0; i < n; ++i) {
        const int k = static_cast<int>(collectpoints.size());
        const eng::Vector3 place = arc::PilePlace(pile->position(), pile->right(), pile->forward(), k);
        eng::GameObject* piece = pool->Get();
        if (!piece) return;
        piece->transform()->SetPosition(place + eng::Vector3(0, 25, 0));
        piece->SetActive(true);
        collectpoints.emplace_back(piece);
        piece->transform()->SetParent(pile, true);
        const float delay = static_cast<float>(i) * 0.1f;
        eng::Tweens::DOMove(piece->transform(), place, 1).SetDelay(delay);
        eng::Tweens::DOLocalRotate(piece->transform(), {0, 0, 0}, 1).SetDelay(delay);
    }
}

void ArcUnLockManager::WheelPileTick() {
    auto* manager = ArcadeIdleManager::Instance();
    ArcPlayerController* player = manager ? manager->playerController.get() : nullptr;
    if (!player || collectpoints.empty()) return;
    if (player->CarriedCount() >= DataManager::ArcData().ArcPlayerCap()) return;
    eng::GameObject* piece = collectpoints.back().get();
    collectpoints.pop_back();
    if (!piece) return;
    // A piece still falling lands on the avatar instead.
    eng::Tweens::Kill(piece);
    player->AddToStack(piece->GetOrAddComponent<CarryObject>());
}

}  // namespace cr
