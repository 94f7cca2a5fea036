// The guide's marks as the yard holds them. The main pile and the plots stand in every yard; the bands,
// the truck and the pay-in zones fill their marks from their own parts once those stand in the yard.
#include "arcade/arcade_idle_manager.h"
#include "arcade/guide/arc_guide_stage.h"

namespace cr {

const char* ToString(GuideMark mark) {
    static const char* const kNames[kGuideMarkCount] = {
        "MainPile",      "CardBandPayIn",  "CardBandInput",  "CardBandOutput", "MonsterBand",  "MonsterBandPayIn",
        "ConnectBandPayIn", "ConnectOutput", "ConnectLv1Side", "ConnectLv2Side", "Truck",      "TruckSell",
        "UpgradeSpot",   "CardDrawSpot",   "ContestSpot",    "ScooterPayIn",   "WheelPayIn",   "DecorPayIn"};
    const int i = static_cast<int>(mark);
    return i >= 0 && i < kGuideMarkCount ? kNames[i] : "";
}

namespace {

eng::GameObject* Plot(eng::GameObject* root, const char* path) {
    eng::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void FillGuideStage(ArcGuideStage& stage, eng::GameObject* root) {
    if (!root) return;
    if (auto* manager = root->GetComponent<ArcadeIdleManager>())
        if (auto* zone = manager->sellItemCollectPointCard.get()) {
            eng::Transform* pile = zone->transform()->parent();
            stage.Offer(GuideMark::MainPile, pile ? pile->gameObject() : zone->gameObject(), zone->transform());
        }
    // A spot shows and hides as its whole plot; where the line points is its zone, which the part that
    // opens its sub-panel there names.
    stage.Offer(GuideMark::CardDrawSpot, Plot(root, "Spots/CardDraw"), nullptr);
    stage.Offer(GuideMark::ContestSpot, Plot(root, "Spots/CardGame"), nullptr);
    stage.Offer(GuideMark::UpgradeSpot, Plot(root, "UpgradeCorner"), nullptr);
    stage.Offer(GuideMark::Truck, Plot(root, "Spots/Truck"), nullptr);
    stage.Offer(GuideMark::MonsterBand, Plot(root, "Spots/MonsterBand"), nullptr);
}

}  // namespace cr
