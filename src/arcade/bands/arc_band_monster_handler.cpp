/*
 * Supplies what sets the monster band apart from the cube band it builds on: its record fields,
 * its product and the timing of its belt. The shared code takes in pieces and runs the cycles,
 * then calls CreateProduct, which sends a card along two belt points and hands it back through
 * PushToPile. InitMonsterBand rebuilds the output pile from the stored queue, and OnDestroy stores
 * the band's contents there again.
 */
#include "arcade/bands/arc_band_monster_handler.h"

#include "arcade/bands/arc_prob_card.h"
#include "data/config.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "shell/bus/event_name.h"

namespace cr {

namespace {
constexpr const char* kMonsterBack = "CardBk/CardBk_Blue";
}  // namespace

ArcBand::Record ArcBandMonsterHandler::Fields() const {
    ArcDataModel& arc = DataManager::ArcData();
    return {&arc.MonsterBandUnLockCoinNum, &arc.monsterBandOnLock, Config::monsterBandUnLockCost};
}

const char* ArcBandMonsterHandler::TaskName() const {
    return EventName::MakingPropLv2;
}

void ArcBandMonsterHandler::InitMonsterBand() {
    // When ShowBand says no, the stored products stay in the queue untouched.
    if (!ShowBand()) return;
    ArcDataModel& arc = DataManager::ArcData();
    eng::Transform* idle = cardIdle.get();
    eng::Transform* base = stackPoint.get();
    if (!idle || !base) return;
    while (!arc.monsterBandProductNum.empty()) {
        // A copy, because pop_front destroys the element a reference would point to. Popping
        // before the card is made also keeps the loop moving when Make fails.
        const SCarryObject item = arc.monsterBandProductNum.front();
        arc.monsterBandProductNum.pop_front();
        CarryObject* product = ArcProbCard::Make(kMonsterBack, item, nullptr);
        if (!product) continue;
        eng::Transform* t = product->transform();
        t->SetPosition(idle->position());
        t->SetLocalScale(eng::Vector3(0.3f));
        t->SetEulerAngles({90, 0, 30});
        t->SetParent(idle, true);
        t->SetParent(base, true);
        t->SetPosition(band::OutputPilePlace(base->position(), static_cast<int>(monsters.size())));
        monsters.Push(product);
    }
}

void ArcBandMonsterHandler::OnPaidInFull() {
    OpenWithUpgrade(EventName::UnLockMonsterBand);
}

void ArcBandMonsterHandler::CreateProduct() {
    eng::Transform* start = producePoint.get();
    if (!start || beltPoints.size() < 2 || !beltPoints[0] || !beltPoints[1]) return;
    eng::Ref<CarryObject> product = MakeProduct(kMonsterBack, {COT::Card, 2, 15}, start->position());
    if (!product) return;
    eng::Transform* t = product->transform();
    // Along the belt, a pause under the scanner, on to the belt's end.
    auto seq = eng::Tweens::Sequence(this);
    // The steps add up to 0.5 + 2 + 1.35 + 1 = 4.85 seconds from the mouth to PushToPile. Until
    // then the product counts as in the making.
    seq.AppendInterval(0.5f);
    seq.Append(eng::Tweens::DOMove(t, beltPoints[0]->position(), 2).SetEase(eng::Ease::Linear));
    seq.AppendInterval(1.35f);
    seq.Append(eng::Tweens::DOMove(t, beltPoints[1]->position(), 1).SetEase(eng::Ease::Linear));
    seq.AppendCallback([this, product] { PushToPile(product); });
}

void ArcBandMonsterHandler::OnDestroy() {
    if (auto* data = DataManager::TryInstance())
        band::StoreMonsterBand(Contents(), data->arcData.monsterBandProductNum);
}

}  // namespace cr
