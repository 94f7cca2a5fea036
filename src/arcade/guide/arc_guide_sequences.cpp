// The four tutorials' set-ups, by the stored step index, and the events each one listens to.
#include "arcade/arcade_idle_manager.h"
#include "arcade/guide/arc_guide_manager.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

namespace {

using M = ArcGuideManager;
using Handler = void (M::*)();
}  // namespace

void ArcGuideManager::Listen(int sequence, bool on) {
    // The rows are picked by position, so a new event has to go inside its sequence's block, with
    // the first and count values below adjusted to match.
    const std::pair<const char*, Handler> reactions[] = {
        {EventName::UnLockCardBand, &M::OnUnLockCardBand},
        {EventName::GetPoint, &M::OnGetPoint},
        {EventName::UsePoint, &M::OnUsePoint},
        {EventName::GetProduct, &M::OnGetProduct},
        {EventName::UseCardDraw, &M::OnUseCardDraw},
        {EventName::SellProduct, &M::OnSellProduct},
        {EventName::UseCardGame, &M::OnUseCardGame},
        {EventName::UnLockMonsterBand, &M::OnUnLockMonsterBand},
        {EventName::UnLockConnectBand, &M::OnUnLockConnectBand},
        {EventName::PlacePropLv1, &M::OnPlacePropLv1},
        {EventName::PlacePropLv2, &M::OnPlacePropLv2},
        {EventName::CompletedGuide, &M::OnCompletedGuide}};
    // Sequence 1 owns the first six, sequence 2 the seventh, sequence 4 the last five.
    const int first = sequence == 1 ? 0 : sequence == 2 ? 6 : 7;
    // Sequence 2 gives first 6 and count 1, which is UseCardGame alone. Any number other than 1 or
    // 2 selects the last five rows, so sequence 3 must not be passed.
    const int count = sequence == 1 ? 6 : sequence == 2 ? 1 : 5;
    auto& bus = EventManager::Instance();
    for (int i = first; i < first + count; ++i) {
        // Removing before adding keeps a handler registered once even if Listen is called twice
        // with on set; a doubled handler would run its reaction twice.
        bus.RemoveEventListener(reactions[i].first, this, reactions[i].second);
        if (on) bus.AddEventListener(reactions[i].first, this, reactions[i].second);
    }
}

void ArcGuideManager::ShowTotPanelSoon() {
    EventManager::DGInvoke(
        0.5f, [] { GameFacade::Send(PNotice::SHOW_TOTPANEL); }, this);
}

// Called from Start once the spots are hidden and the line is running. A number outside 1 to 4
// changes nothing.
void ArcGuideManager::SetUp(int sequence) {
    switch (sequence) {
        case 1:
            SetUp1();
            break;
        case 2:
            SetUp2();
            break;
        case 3:  // the line stays on with no target: the way on is the leave button
            stage.SetShown(GuideMark::MonsterBand, false);
            break;
        case 4:
            SetUp4();
            break;
        default:
            break;
    }
}

// Start has hidden the truck and the card-draw spot, so each case shows only what its own step
// needs. An index past 3 sets no target, and LateUpdate then hides the line.
void ArcGuideManager::SetUp1() {
    Listen(1, true);
    stage.SetShown(GuideMark::MonsterBand, false);
    stage.SetShown(GuideMark::MainPile, true);
    switch (GuideManager::GuideIndex()) {
        case 0:
            ShowTotPanelSoon();
            // Undoes the showing above for step 0 only; OnUnLockCardBand brings the pile back.
            stage.SetShown(GuideMark::MainPile, false);
            Point(GuideMark::CardBandPayIn);
            break;
        case 1:
            // An oriPointNum of 0 or less leads to the band's output, 1 or more to the main pile.
            // This stands in for the GetPoint and UsePoint steps, which store no index of their
            // own.
            Point(DataManager::ArcData().oriPointNum <= 0 ? GuideMark::CardBandOutput : GuideMark::MainPile);
            break;
        case 2:
            stage.SetShown(GuideMark::CardDrawSpot, true);
            Point(GuideMark::CardDrawSpot);
            break;
        case 3:
            stage.SetShown(GuideMark::Truck, true);
            Point(GuideMark::TruckSell);
            break;
        default:
            break;
    }
}

// The step index is not read: this tutorial has a single target, and OnUseCardGame drops the line
// once it is reached.
void ArcGuideManager::SetUp2() {
    stage.SetShown(GuideMark::MonsterBand, false);
    Listen(2, true);
    stage.SetShown(GuideMark::ContestSpot, true);
    Point(GuideMark::ContestSpot);
}

void ArcGuideManager::SetUp4() {
    Listen(4, true);
    // Index 1 is stored by OnUnLockMonsterBand and index 2 by OnUnLockConnectBand, so each case
    // repeats the target that reaction had set.
    switch (GuideManager::GuideIndex()) {
        case 0:
            ShowTotPanelSoon();
            stage.SetShown(GuideMark::MonsterBand, true);
            Point(GuideMark::MonsterBandPayIn);
            break;
        case 1:
            Point(GuideMark::ConnectBandPayIn);
            break;
        case 2:
            // Calling an empty std::function throws, hence the test before the call. Products
            // already on the output pile mean the props were placed, so the line skips both input
            // sides.
            Point(stage.connectHasProducts && stage.connectHasProducts() ? GuideMark::ConnectOutput
                                                                         : GuideMark::ConnectLv1Side);
            break;
        default:
            break;
    }
    // Runs at every step index, not only at step 0.
    if (stage.initMonsterBand) stage.initMonsterBand();
}

}  // namespace cr
