// The guide's marks as the yard holds them: the main pile, the bands' zones, the unlock manager's spots
// and pay-in zones, and the plots for what no part has named (the truck's until it stands in the yard).
#include "arcade/guide/arc_guide_stage.h"

#include "arcade/arcade_idle_manager.h"
#include "arcade/bands/arc_band_card_handler.h"
#include "arcade/bands/arc_band_connect_handler.h"
#include "arcade/bands/arc_band_monster_handler.h"
#include "arcade/truck/arc_truck_sell_holder.h"
#include "arcade/unlock/arc_un_lock_manager.h"

namespace cr {

const char* ToString(GuideMark mark) {
    static const char* const kNames[kGuideMarkCount] = {
        "MainPile",         "CardBandPayIn", "CardBandInput",
        "CardBandOutput",   "MonsterBand",   "MonsterBandPayIn",
        "ConnectBandPayIn", "ConnectOutput", "ConnectLv1Side",
        "ConnectLv2Side",   "Truck",         "TruckSell",
        "UpgradeSpot",      "CardDrawSpot",  "ContestSpot",
        "ScooterPayIn",     "WheelPayIn",    "DecorPayIn"};
    const int i = static_cast<int>(mark);
    return i >= 0 && i < kGuideMarkCount ? kNames[i] : "";
}

namespace {

eng::GameObject* Plot(eng::GameObject* root, const char* path) {
    eng::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// A zone of the unlock manager: the zone's object shows and hides, the line points at it.
void Zone(ArcGuideStage& stage, GuideMark mark, const eng::Ref<ColliderEvent>& zone) {
    if (auto* z = zone.get()) stage.Offer(mark, z->gameObject(), z->transform());
}

// The spots that open the upgrade, card-draw and contest sub-panels, the pay-in zones of the decoration,
// the wheel and the scooter, and the bands as the unlock order holds them.
void FillFromUnlocks(ArcGuideStage& stage, ArcUnLockManager* u) {
    Zone(stage, GuideMark::UpgradeSpot, u->upgradeTrigger);
    Zone(stage, GuideMark::CardDrawSpot, u->cardDrawTrigger);
    Zone(stage, GuideMark::ContestSpot, u->cardGameTrigger);
    Zone(stage, GuideMark::ScooterPayIn, u->scooterUnLockTrigger);
    Zone(stage, GuideMark::WheelPayIn, u->fortuneWheelUnLockTrigger);
    Zone(stage, GuideMark::DecorPayIn, u->decorLeftUnLockTrigger);
    if (auto* band = u->monsterBandHandler.band.get()) stage.Offer(GuideMark::MonsterBand, band, nullptr);
    if (u->monsterBandHandler.init && !stage.initMonsterBand) {
        eng::Ref<ArcUnLockManager> unlocks(u);
        stage.initMonsterBand = [unlocks] {
            if (auto* m = unlocks.get()) m->monsterBandHandler.Init();
        };
    }
}

}  // namespace

// The bands' zones: pay-in, input and output of the card band, the monster band, the connect band's
// pay-in zone, output pile and two input sides (level 1 the monster side, level 2 the card side), each side
// pointed at where the avatar stands to place its props.
static void FillFromBands(ArcGuideStage& stage, eng::GameObject* root) {
    if (auto* card = root->GetComponentInChildren<ArcBandCardHandler>(true)) {
        Zone(stage, GuideMark::CardBandPayIn, card->unLockCollider);
        Zone(stage, GuideMark::CardBandInput, card->stackCollector);
        Zone(stage, GuideMark::CardBandOutput, card->moneyStackPoint);
    }
    if (auto* monster = root->GetComponentInChildren<ArcBandMonsterHandler>(true)) {
        stage.Offer(GuideMark::MonsterBand, monster->gameObject(), nullptr);
        Zone(stage, GuideMark::MonsterBandPayIn, monster->unLockCollider);
    }
    if (auto* connect = root->GetComponentInChildren<ArcBandConnectHandler>(true)) {
        Zone(stage, GuideMark::ConnectBandPayIn, connect->unLockCollider);
        Zone(stage, GuideMark::ConnectOutput, connect->moneyStackPoint);
        for (auto [mark, side] : {std::pair{GuideMark::ConnectLv1Side, connect->monsterStackCollector.get()},
                                  std::pair{GuideMark::ConnectLv2Side, connect->cardStackCollector.get()}})
            if (side) stage.Offer(mark, side->gameObject(), side->transform());
        eng::Ref<ArcBandConnectHandler> band(connect);
        if (!stage.connectHasProducts)
            stage.connectHasProducts = [band] { return band && !band->connects.empty(); };
    }
}

void FillGuideStage(ArcGuideStage& stage, eng::GameObject* root) {
    if (!root) return;
    auto& hooks = eng::Context::Current().Service<ArcPanelHooks>();
    for (size_t i = 0; i < hooks.sub.size(); ++i)
        stage.filled[i] = stage.filled[i] || static_cast<bool>(hooks.sub[i].build);
    if (auto* manager = root->GetComponent<ArcadeIdleManager>())
        if (auto* zone = manager->sellItemCollectPointCard.get()) {
            eng::Transform* pile = zone->transform()->parent();
            stage.Offer(GuideMark::MainPile, pile ? pile->gameObject() : zone->gameObject(),
                        zone->transform());
        }
    FillFromBands(stage, root);
    if (auto* unlocks = ArcUnLockManager::Instance()) FillFromUnlocks(stage, unlocks);
    if (auto* truck = ArcTruckSellHolder::Instance()) {
        stage.Offer(GuideMark::Truck, truck->gameObject(), nullptr);
        Zone(stage, GuideMark::TruckSell, truck->sellCollider);
    }
    // What no part has named: a spot shows and hides as its whole plot; where the line points is its zone,
    // which the part that opens its sub-panel there names.
    stage.Offer(GuideMark::CardDrawSpot, Plot(root, "Spots/CardDraw"), nullptr);
    stage.Offer(GuideMark::ContestSpot, Plot(root, "Spots/CardGame"), nullptr);
    stage.Offer(GuideMark::UpgradeSpot, Plot(root, "UpgradeCorner"), nullptr);
    stage.Offer(GuideMark::Truck, Plot(root, "Spots/Truck"), nullptr);
    stage.Offer(GuideMark::MonsterBand, Plot(root, "Spots/MonsterBand"), nullptr);
}

}  // namespace cr
