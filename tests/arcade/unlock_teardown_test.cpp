// The unlocks left in the middle of everything: coins in flight into a zone and a piece filling in, the
// wheel in each phase of a spin with pieces still falling onto its pile, and a video watched after the
// visit ended. Nothing of the old scene runs afterwards (the sanitizer build catches a callback on a freed
// object), no coin is lost between purse and zone, and the next visit starts from the record.
#include "services/pools/arc_coin_pool.h"
#include "unlock_fixture.h"

using namespace cr;

namespace {

using UnlockTeardown = test::UnlockGame;
using State = ArcUnLockManager::WheelState;

TEST_F(UnlockTeardown, LeavingMidPaymentKeepsEveryCoinEitherInThePurseOrInTheZone) {
    for (const char* leaveTo : {"Game", "ArcadeIdle"}) {
        SCOPED_TRACE(leaveTo);
        EnterOpen(5, [](ArcDataModel& arc) {
            arc.decorLeftLv = 0;
            arc.decorLeftCoinNum = 0;
        });
        StandIn(Unlocks().decorLeftUnLockTrigger);
        ASSERT_GE(WaitFor([&] { return data().arcData.decorLeftCoinNum == 2; }, 1), 0);
        ASSERT_GT(ArcCoinPool::Instance()->transform()->childCount() - static_cast<int>(ArcCoinPool::Instance()->queued()), 0)
            << "coins in flight into the zone";
        ctx.scenes().LoadScene(leaveTo);
        Wait(1.5f);
        EXPECT_EQ(DataManager::GetCoins() + data().arcData.decorLeftCoinNum, 5);
        // The flights outlive the zone they were flying into: every coin lands back in the pool.
        for (int i = 0; i < ArcCoinPool::Instance()->transform()->childCount(); ++i)
            EXPECT_FALSE(ArcCoinPool::Instance()->transform()->GetChild(i)->gameObject()->activeSelf()) << i;
        EXPECT_EQ(static_cast<int>(ArcCoinPool::Instance()->queued()), ArcCoinPool::Instance()->transform()->childCount());
        if (std::string(leaveTo) == "Game") EnterOpen(DataManager::GetCoins());
        ASSERT_NE(ArcUnLockManager::Instance(), nullptr);
        const int paid = data().arcData.decorLeftCoinNum;
        EXPECT_EQ(Label(Unlocks().decorLeftUnLockCoinNum), std::to_string(10 - paid));
        Leave();
    }
}

TEST_F(UnlockTeardown, LeavingMidSpinStopsTheWheelAndKeepsItsPile) {
    for (State leaveIn : {State::Growing, State::Spinning, State::Prize, State::Shrinking, State::Resting}) {
        SCOPED_TRACE(ArcUnLockManager::ToString(leaveIn));
        EnterOpen(0, [](ArcDataModel& arc) {
            arc.fortuneWheelOnLock = false;
            arc.lotteryPointNum = 4;
        });
        ArcUnLockManager& u = Unlocks();
        StandIn(u.fortuneWheelLotteryTrigger);
        ASSERT_GE(WaitFor([&] { return host->videoShowing(); }, 2.5f), 0);
        host->SkipVideo();
        ASSERT_GE(WaitFor([&] { return u.wheelState == leaveIn; }, 12), 0);
        // Pieces of a points prize may still be falling: each one counts as lying on the pile.
        const size_t pile = u.collectpoints.size();
        const int coins = DataManager::GetCoins();
        Leave();
        Wait(8);
        EXPECT_EQ(data().arcData.lotteryPointNum, static_cast<int>(pile));
        EXPECT_EQ(DataManager::GetCoins(), coins) << "no prize after the visit";
        EnterOpen(DataManager::GetCoins());
        ArcUnLockManager& again = Unlocks();
        EXPECT_EQ(again.wheelState, State::Ready);
        EXPECT_TRUE(Shown(again.fortuneWheelLotteryTrigger));
        EXPECT_EQ(again.collectpoints.size(), pile);
        EXPECT_NEAR(again.fortuneWheelRoot->transform()->localScale().x, 1, 1e-5f);
        StandAway();
        Leave();
    }
}

TEST_F(UnlockTeardown, AVideoWatchedAfterTheVisitSpinsNothing) {
    EnterOpen(0, [](ArcDataModel& arc) { arc.fortuneWheelOnLock = false; });
    StandIn(Unlocks().fortuneWheelLotteryTrigger);
    ASSERT_GE(WaitFor([&] { return host->videoShowing(); }, 2.5f), 0);
    Leave();
    const int coins = DataManager::GetCoins();
    host->SkipVideo();
    Wait(12);
    EXPECT_EQ(ArcUnLockManager::Instance(), nullptr);
    EXPECT_EQ(DataManager::GetCoins(), coins);
}

}  // namespace
