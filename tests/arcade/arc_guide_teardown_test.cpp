// A guided visit cut short: the scene left while the hint card's delay runs and the arrow head rides, or
// the director alone destroyed mid-tutorial. Nothing of it runs afterwards (the sanitizer build catches a
// call on a freed director) and the milestones raised later change nothing.
#include "arc_guide_fixture.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

using namespace cr;

namespace {

using ArcGuideTeardown = test::ArcGuideGame;

TEST_F(ArcGuideTeardown, LeavingMidTutorialLeavesNothingOfTheGuideRunning) {
    for (const char* leaveTo : {"Game", "ArcadeIdle", "director"}) {
        SCOPED_TRACE(leaveTo);
        for (int sequence : {1, 4}) {
            Lead(sequence, 0);
            Wait(0.2f);  // the hint card is 0.3 s away, the arrow head half-way along
            if (std::string(leaveTo) == "director")
                eng::Destroy(Director().gameObject());
            else
                ctx.scenes().LoadScene(leaveTo);
            ctx.engine().Tick(1.f / 60);
            const int index = GuideManager::GuideIndex();
            for (const char* e :
                 {EventName::UnLockCardBand, EventName::GetPoint, EventName::GetProduct,
                  EventName::UseCardDraw, EventName::SellProduct, EventName::UnLockMonsterBand,
                  EventName::UnLockConnectBand, EventName::PlacePropLv1, EventName::CompletedGuide})
                EventManager::Instance().EventTrigger(e);
            Wait(1.5f);
            EXPECT_EQ(GuideManager::GuideIndex(), index);
            if (std::string(leaveTo) == "director") {
                EXPECT_EQ(ArcGuideManager::Instance(), nullptr);
                EXPECT_FALSE(HintCardShown()) << "the hint card's delay outlived the director";
                EXPECT_FALSE(ArcadeIdleManager::ArcGuideRuns());
            }
        }
    }
}

}  // namespace
