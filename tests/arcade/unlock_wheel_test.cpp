// The fortune wheel played in this process: the spin zone's video request after 2 s in all of standing
// in it and again every 2 s while none is watched, the spin's phases, and the prize under the pointer
// paid as the table says (coins, a prop, collect points falling onto the wheel's pile).
#include <algorithm>

#include "unlock_fixture.h"

using namespace cr;

namespace {

using Wheel = test::UnlockGame;
using State = ArcUnLockManager::WheelState;

// Looks for a whole line equal to the text, so a logged line that merely contains it does not
// count.
bool Logged(eng::Context& ctx, const std::string& text) {
    const auto& lines = ctx.log().lines();
    return std::any_of(lines.begin(), lines.end(), [&](const eng::LogLine& l) { return l.text == text; });
}

// Stands in the zone twice with a long gap between, then closes two videos and watches the third,
// so one visit covers the countdown, the repeated offer and the whole way back to Ready.
TEST_F(Wheel, TheSpinZoneAsksForAVideoAfterTwoSecondsInAllAndAgainUntilOneIsWatched) {
    EnterOpen(0, [](ArcDataModel& arc) { arc.fortuneWheelOnLock = false; });
    ArcUnLockManager& u = Unlocks();
    ASSERT_TRUE(Shown(u.fortuneWheelLotteryTrigger));
    StandIn(u.fortuneWheelLotteryTrigger);
    Wait(1.2f);
    StandAway();
    Wait(3);
    EXPECT_FALSE(host->videoShowing()) << "the countdown runs only in the zone";
    StandIn(u.fortuneWheelLotteryTrigger);
    // 1.2 s before plus 0.6 s now make 1.8 s, still short of 2. The next wait allows 0.5 s for the
    // missing 0.2 s; a countdown restarted on re-entry would stand at about 1.1 s by then and fail
    // it.
    Wait(0.6f);
    EXPECT_FALSE(host->videoShowing());
    ASSERT_GE(WaitFor([&] { return host->videoShowing(); }, 0.5f), 0) << "2 s in the zone in all, re-entry not resetting it";
    for (int ask = 0; ask < 2; ++ask) {
        host->CancelVideo();
        Wait(1.8f);
        EXPECT_FALSE(host->videoShowing());
        ASSERT_GE(WaitFor([&] { return host->videoShowing(); }, 0.4f), 0) << "asked again 2 s later";
    }
    EXPECT_EQ(u.wheelState, State::Ready) << "no video watched, no spin";
    host->SkipVideo();
    // No Wait stands between the two lines: the spin has to begin inside the call that ends the
    // video.
    EXPECT_EQ(u.wheelState, State::Growing);
    EXPECT_FALSE(Shown(u.fortuneWheelLotteryTrigger)) << "a spin hides its own zone";
    // Each limit runs from the moment the state before it was reached, so the rows must stay in
    // the order of the spin. Together they allow 12 s from Growing back to Ready.
    const struct {
        State state;
        float by;
    } phases[] = {{State::Spinning, 2.1f}, {State::Prize, 6.1f}, {State::Shrinking, 1.1f}, {State::Resting, 1.6f},
                  {State::Ready, 1.1f}};
    for (auto p : phases) {
        ASSERT_GE(WaitFor([&] { return u.wheelState == p.state; }, p.by), 0) << ArcUnLockManager::ToString(p.state);
        // The avatar has not left the zone, so a countdown still running during the spin would
        // show up here.
        EXPECT_FALSE(host->videoShowing()) << "nothing asks while the wheel turns";
    }
    EXPECT_NEAR(u.fortuneWheelRoot->transform()->localScale().x, 1, 1e-4f);
    EXPECT_TRUE(Shown(u.fortuneWheelLotteryTrigger));
    EXPECT_EQ(u.spins, 1);
}

TEST_F(Wheel, TheDiscsFinalAngleWinsThePrizeOfItsSegment) {
    const struct {
        float angle;
        int coins, lv3, lv1, points;
        const char* line;
    } cases[] = {{180, 0, 0, 0, 5, "抽中5原料"},
                 {225, 100, 0, 0, 0, "抽中100金币"},
                 {45, 0, 1, 0, 0, "抽中3级材料"},
                 {270, 0, 0, 1, 0, "抽中1级材料"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.angle);
        // Seven coins and two points to start with let a gain be told from a plain overwrite: 100
        // coins must give 107, five points a pile of 7.
        EnterOpen(7, [](ArcDataModel& arc) {
            arc.fortuneWheelOnLock = false;
            arc.lotteryPointNum = 2;
        });
        ArcUnLockManager& u = Unlocks();
        const ArcDataModel before = data().arcData;
        StandIn(u.fortuneWheelLotteryTrigger);
        ASSERT_GE(WaitFor([&] { return host->videoShowing(); }, 2.5f), 0);
        host->SkipVideo();
        ASSERT_EQ(u.wheelState, State::Growing);
        // The turn's draw is the game's next one: the disc is set back so that it stops at the case's angle.
        eng::Random next = ctx.random();
        // Drawn from a copy, so the game's own generator stays where it was and gives the turn
        // this same r. Another draw from it before the turn would break the match.
        const float r = next.Range(1.f, 3.f);
        // The turn adds r full circles to the start angle. With r = 1.5 and the case 180 the disc
        // starts at 180 - 540 = -360 and stops at -360 + 540 = 180.
        u.fortuneWheel->SetLocalEulerAngles({0, 0, c.angle - r * 360});
        ASSERT_GE(WaitFor([&] { return u.wheelState == State::Prize; }, 9), 0);
        // Measured round the circle, so 225 and -135 are the same stop.
        EXPECT_NEAR(eng::math::DeltaAngle(u.lastAngle, c.angle), 0, 0.01f);
        EXPECT_TRUE(Logged(ctx, c.line));
        EXPECT_EQ(DataManager::GetCoins(), 7 + c.coins);
        EXPECT_EQ(data().arcData.prop_Lv3, before.prop_Lv3 + c.lv3);
        EXPECT_EQ(data().arcData.prop_Lv1, before.prop_Lv1 + c.lv1);
        ASSERT_EQ(u.collectpoints.size(), static_cast<size_t>(2 + c.points));
        if (c.points > 0) {
            // They fall one after the other, 0.1 s apart, from 25 units above their places.
            Wait(0.45f);
            // Index 2 is the first new piece, since 0 and 1 lay on the pile from the start. The
            // last of the five sets off 0.4 s after it and must still hang well above.
            const float first = u.collectpoints[2]->transform()->position().y;
            const float last = u.collectpoints.back()->transform()->position().y;
            EXPECT_LT(first, last - 5);
            Wait(1.2f);
            eng::Transform* pile = u.wheelCollectPoint->transform();
            for (size_t k = 0; k < u.collectpoints.size(); ++k) {
                // Places are worked out for the whole pile, so the two old pieces must not have
                // moved either.
                const eng::Vector3 at = arc::PilePlace(pile->position(), pile->right(), pile->forward(), int(k));
                EXPECT_NEAR(glm::distance(u.collectpoints[k]->transform()->position(), at), 0, 1e-3f) << k;
            }
        }
        StandAway();
        Leave();
        EXPECT_EQ(data().arcData.lotteryPointNum, 2 + c.points) << "the wheel's pile is kept for the next visit";
    }
}

TEST_F(Wheel, TheWheelsPileIsPickedUpLikeTheMainPileWithinTheCapacity) {
    EnterOpen(0, [](ArcDataModel& arc) {
        arc.fortuneWheelOnLock = false;
        arc.lotteryPointNum = 5;
    });
    Wait(1.5f);
    ArcUnLockManager& u = Unlocks();
    ASSERT_EQ(u.collectpoints.size(), 5u);
    StandIn(u.wheelCollectPoint);
    // Five pieces lie there and the back holds three, so two stay behind.
    Wait(1);
    EXPECT_EQ(Avatar().CarriedCount(), 3);
    EXPECT_EQ(u.collectpoints.size(), 2u);
    StandAway();
    Leave();
    EXPECT_EQ(data().arcData.lotteryPointNum, 2);
    EXPECT_EQ(data().arcData.oriPointNum, 3) << "what was carried goes back to the main pile";
}

}  // namespace
