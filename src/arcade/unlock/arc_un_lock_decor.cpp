// The left decoration: its pieces are bought one after the other, each for its row's price in the table
// "Config/Arc/DecorLeftLvAndPrice", and each one fills in as its coins are paid.
#include "arcade/arcade_idle_manager.h"
#include "arcade/unlock/arc_un_lock_manager.h"
#include "arcade/unlock/change_amount.h"
#include "arcade/unlock/pay_in.h"
#include "data/data_manager.h"

namespace cr {

// A level outside the table gives 0 instead of failing. That covers the level reached once the
// last piece is bought, which equals the number of rows. A price of 0 therefore has to be ruled
// out before dividing by it, as the callers below do.
int ArcUnLockManager::DecorPrice(int lv) const {
    if (lv < 0 || lv >= static_cast<int>(decorLeftLAP.list.size())) return 0;
    return decorLeftLAP.list[static_cast<size_t>(lv)].price;
}

// With a price of 120 and 30 coins paid this gives 90. Once the last piece is bought both terms
// are 0, because DecorLeftTick clears the coins before it raises the level.
int ArcUnLockManager::DecorLeftRemaining() const {
    const ArcDataModel& arc = DataManager::ArcData();
    return DecorPrice(arc.decorLeftLv) - arc.decorLeftCoinNum;
}

void ArcUnLockManager::SetUpDecorLeft() {
    decorLeftLAP = DataManager::Instance().DecorLeftLvAndPrice;
    decorLeftMeshs.clear();
    eng::Transform* root = decorRoot ? decorRoot->transform() : nullptr;
    for (const LAP& row : decorLeftLAP.list) {
        eng::Transform* piece = root ? root->Find(row.itemName) : nullptr;
        // Rows and pieces are made together; a missing one keeps its place so the rest stay in step.
        if (!piece) eng::LogWarning("未找到装饰物体：" + row.itemName);
        decorLeftMeshs.emplace_back(piece ? piece->gameObject() : nullptr);
    }
    const ArcDataModel& arc = DataManager::ArcData();
    if (auto* zone = decorLeftUnLockTrigger.get()) {
        if (arc.decorLeftLv < static_cast<int>(decorLeftLAP.list.size())) {
            // The zone is wired even while the guide keeps it hidden, so it takes coins as soon as
            // something shows it.
            zone->gameObject()->SetActive(!ArcadeIdleManager::ArcGuideRuns());
            arc::ShowRemaining(decorLeftUnLockCoinNum.get(), DecorLeftRemaining());
            ArcadeIdleManager::WireTickZone(zone, this, &colTrig, [this] { DecorLeftTick(); });
        } else {
            zone->gameObject()->SetActive(false);
        }
    }
    // At level 2 with 30 of 120 coins paid, pieces 0 and 1 get 1, piece 2 gets 0.25 and the later
    // ones get 0.
    for (int i = 0; i < static_cast<int>(decorLeftMeshs.size()); ++i) {
        const int price = DecorPrice(i);
        const float amount = i < arc.decorLeftLv ? 1.f
                             : i == arc.decorLeftLv && price > 0
                                 ? static_cast<float>(arc.decorLeftCoinNum) / static_cast<float>(price)
                                 : 0.f;
        arc::SetChangeAmount(decorLeftMeshs[static_cast<size_t>(i)].get(), amount);
    }
}

void ArcUnLockManager::DecorLeftTick() {
    ArcDataModel& arc = DataManager::ArcData();
    // Kept as a copy because the level may be raised further down, while the shake's callback
    // still needs the index of the piece this coin went into.
    const int L = arc.decorLeftLv;
    if (L >= static_cast<int>(decorLeftLAP.list.size())) return;
    ColliderEvent* zone = decorLeftUnLockTrigger.get();
    if (!arc::PayOneCoin(arc.decorLeftCoinNum, zone ? zone->transform() : nullptr)) return;
    const int price = DecorPrice(L);
    arc::ShowRemaining(decorLeftUnLockCoinNum.get(), price - arc.decorLeftCoinNum);
    if (eng::GameObject* piece = decorLeftMeshs[static_cast<size_t>(L)].get()) {
        const float to = price > 0 ? static_cast<float>(arc.decorLeftCoinNum) / static_cast<float>(price) : 1.f;
        // The 0.04 duration stays below the 0.05 that colTrig is built with, so one coin's fill
        // can end before the next coin's begins.
        for (auto& m : arc::MaterialsUnder(piece)) arc::DOChangeAmount(piece, m, to, 0.04f);
        eng::Ref<eng::GameObject> built = piece;
        eng::Tweens::DOShakeScale(piece->transform(), 0.03f, 0.15f, 2, 90, false).OnComplete([built, L] {
            // By the time the shake ends the level has passed L only if the piece was completed,
            // so an unfinished piece gets no turn and no sparkle.
            if (!built || L >= DataManager::ArcData().decorLeftLv) return;
            eng::Tweens::DORotate(built->transform(), {0, 360, 0}, 0.5f, eng::RotateMode::LocalAxisAdd);
            if (auto* fx = built->GetComponentInChildren<eng::ParticleEffect>(true)) fx->Play();
        });
    }
    if (arc.decorLeftCoinNum < price) return;
    // The coin count belongs to the piece at the current level, so it has to return to 0 together
    // with the level's rise, and both are in place before the save.
    arc.decorLeftCoinNum = 0;
    arc.Raise(arc.decorLeftLv, 1);
    DataManager::Instance().SaveArcData();
    if (arc.decorLeftLv < static_cast<int>(decorLeftLAP.list.size()))
        arc::ShowRemaining(decorLeftUnLockCoinNum.get(), DecorPrice(arc.decorLeftLv));
    else if (zone)
        zone->gameObject()->SetActive(false);
}

}  // namespace cr
