// The carried stack and the three grants of the avatar.
#include <algorithm>

#include "arcade/arc_player_controller.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "services/pools/arc_coin_pool.h"
#include "shell/audio/audio_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

int ArcPlayerController::CarriedCount() const {
    return static_cast<int>(capObjects.size());
}

// Appends one piece to both lists at the same index, which TakeLastCube relies on to remove the
// matching pair. A null item or a missing holder changes neither list.
void ArcPlayerController::AddToStack(CarryObject* item) {
    eng::GameObject* holder = objectHolder.get();
    if (!item || !holder) return;
    eng::Transform* t = item->transform();
    t->SetParent(holder->transform(), true);
    // Read after SetParent, so the index already includes this piece among the holder's children:
    // the third child gets index 2 and lands at height 0.5.
    const int index = t->GetSiblingIndex();
    eng::Tweens::DOLocalJump(t, StackPlace(index), 1, 1, 1);
    eng::Tweens::DOLocalRotate(t, {0, 0, 0}, 1);
    capObjects.emplace_back(item);
    carried->push_back(item->Stored());
}

CarryObject* ArcPlayerController::TakeLastCube() {
    // Searches from the top down and skips cards and monsters. With a cube at 0 and a card at 1,
    // the cube leaves and the card moves to index 0 in both lists.
    for (size_t i = capObjects.size(); i-- > 0;) {
        CarryObject* item = capObjects[i].get();
        if (!item || item->cot != COT::Cube) continue;
        capObjects.erase(capObjects.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < carried->size()) carried->erase(carried->begin() + static_cast<std::ptrdiff_t>(i));
        return item;
    }
    return nullptr;
}

void ArcPlayerController::GetCoin(eng::GameObject* coin) {
    if (!coin) return;
    PlaySfx("GetAndPut");
    eng::Tweens::Kill(coin, true);
    eng::Transform* t = coin->transform();
    t->SetParent(transform(), true);
    eng::Ref<eng::GameObject> landed = coin;
    // The coin is paid in OnComplete, so the total rises on landing rather than at the touch. The
    // captured Ref is tested again there before the object goes back to the pool.
    eng::Tweens::DOLocalJump(t, {0, 0.6f, 0}, 2, 1, 0.5f).OnComplete([this, landed] {
        if (auto* sparkle = magicEnchantYellow.get()) {
            sparkle->Stop();
            sparkle->Play();
        }
        DataManager::Instance().UpdataCoins(1);
        GameFacade::Send(PNotice::GET_COIN);
        if (auto* pool = ArcCoinPool::Instance(); pool && landed) pool->Put(landed.get());
    });
}

void ArcPlayerController::GetCoin(int count) {
    PlaySfx("GetAndPut");
    DataManager::Instance().UpdataCoins(count);
    GameFacade::Send(PNotice::GET_COIN);
}

void ArcPlayerController::GetProp(int lv, int count) {
    PlaySfx("GetAndPut");
    auto& data = DataManager::Instance();
    ArcDataModel& arc = data.arcData;
    int* stock = lv == 1 ? &arc.prop_Lv1 : lv == 2 ? &arc.prop_Lv2 : lv == 3 ? &arc.prop_Lv3 : nullptr;
    // A level outside 1 to 3 leaves `stock` null, so no count changes, yet the save and the notice
    // still follow.
    if (stock) arc.Raise(*stock, count);
    data.SaveArcData();
    GameFacade::Send(PNotice::GET_PROP, lv);
}

}  // namespace cr
