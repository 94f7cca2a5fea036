// What each milestone of a tutorial does to the line and the yard. A reaction stops listening to its
// event first, so it runs once a visit.
#include "arcade/arcade_idle_manager.h"
#include "arcade/guide/arc_guide_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

namespace {

// Reads the live flag rather than leading_, so a reaction that fires after the first tutorial's
// flag is cleared moves nothing.
bool Arc1() {
    auto* g = GuideManager::Instance();
    return g && g->guide_Arc1;
}

// Event, object and handler must be the same three that Listen registered, or the removal would
// not match.
template <class T>
void Once(const char* event, T* self, void (T::*handler)()) {
    EventManager::Instance().RemoveEventListener(event, self, handler);
}

}  // namespace

// The pile is shown here because SetUp1 hides it at step 0, until the card band is paid for.
void ArcGuideManager::OnUnLockCardBand() {
    Once(EventName::UnLockCardBand, this, &ArcGuideManager::OnUnLockCardBand);
    if (!Arc1()) return;
    stage.SetShown(GuideMark::MainPile, true);
    Point(GuideMark::MainPile);
}

// Neither this reaction nor OnUsePoint stores a step index, so a visit resumed in between gets its
// target from SetUp1 instead.
void ArcGuideManager::OnGetPoint() {
    Once(EventName::GetPoint, this, &ArcGuideManager::OnGetPoint);
    if (Arc1()) Point(GuideMark::CardBandInput);
}

void ArcGuideManager::OnUsePoint() {
    Once(EventName::UsePoint, this, &ArcGuideManager::OnUsePoint);
    if (Arc1()) Point(GuideMark::CardBandOutput);
}

void ArcGuideManager::OnGetProduct() {
    Once(EventName::GetProduct, this, &ArcGuideManager::OnGetProduct);
    if (!Arc1()) return;
    // Index 2 is the case in SetUp1 that shows the card-draw spot and points at it, so a later
    // visit resumes exactly here.
    GuideManager::SetGuideIndex(2);
    stage.SetShown(GuideMark::CardDrawSpot, true);
    Point(GuideMark::CardDrawSpot);
}

void ArcGuideManager::OnUseCardDraw() {
    Once(EventName::UseCardDraw, this, &ArcGuideManager::OnUseCardDraw);
    if (!ArcadeIdleManager::ArcGuideRuns()) return;
    GuideManager::SetGuideIndex(3);
    // The used spot is hidden again as the truck appears, leaving the player one place to go.
    // Index 3 restores the truck step in SetUp1.
    stage.SetShown(GuideMark::CardDrawSpot, false);
    stage.SetShown(GuideMark::Truck, true);
    Point(GuideMark::TruckSell);
}

// Only the line ends here; the tutorial itself is completed by ArcSellItem::OnClick_SellBtn.
void ArcGuideManager::OnSellProduct() {
    Once(EventName::SellProduct, this, &ArcGuideManager::OnSellProduct);
    Drop();
}

void ArcGuideManager::OnUseCardGame() {
    Once(EventName::UseCardGame, this, &ArcGuideManager::OnUseCardGame);
    Drop();
}

// There is no flag check in the sequence 4 reactions: SetUp4 is what registers them, so they run
// only while that tutorial is led.
void ArcGuideManager::OnUnLockMonsterBand() {
    Once(EventName::UnLockMonsterBand, this, &ArcGuideManager::OnUnLockMonsterBand);
    GuideManager::SetGuideIndex(1);
    Point(GuideMark::ConnectBandPayIn);
}

void ArcGuideManager::OnUnLockConnectBand() {
    Once(EventName::UnLockConnectBand, this, &ArcGuideManager::OnUnLockConnectBand);
    GuideManager::SetGuideIndex(2);
    // With the level-2 side hidden, the player can only start with the level-1 side;
    // OnPlacePropLv1 then swaps the two.
    stage.SetShown(GuideMark::ConnectLv2Side, false);
    Point(GuideMark::ConnectLv1Side);
}

void ArcGuideManager::OnPlacePropLv1() {
    Once(EventName::PlacePropLv1, this, &ArcGuideManager::OnPlacePropLv1);
    stage.SetShown(GuideMark::ConnectLv2Side, true);
    stage.SetShown(GuideMark::ConnectLv1Side, false);
    Point(GuideMark::ConnectLv2Side);
}

// Placing props stores no index. A visit resumed at index 2 tells from connectHasProducts whether
// to point at the output or back at the level-1 side.
void ArcGuideManager::OnPlacePropLv2() {
    Once(EventName::PlacePropLv2, this, &ArcGuideManager::OnPlacePropLv2);
    stage.SetShown(GuideMark::ConnectLv2Side, false);
    Point(GuideMark::ConnectOutput);
}

void ArcGuideManager::OnCompletedGuide() {
    // Drops all five listeners of the sequence, including those whose event never came, so that a
    // late one cannot hide a side or point the line again after the yard is opened up.
    Listen(4, false);
    Drop();
    for (GuideMark m : {GuideMark::ConnectLv1Side, GuideMark::ConnectLv2Side, GuideMark::ScooterPayIn,
                        GuideMark::WheelPayIn, GuideMark::DecorPayIn, GuideMark::UpgradeSpot,
                        GuideMark::CardDrawSpot, GuideMark::ContestSpot, GuideMark::Truck})
        stage.SetShown(m, true);
}

}  // namespace cr
