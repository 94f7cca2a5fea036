// The fortune wheel's prize table: eight 45-degree segments by the disc's final angle, exact bounds
// winning nothing, angles taken round the circle; and the painted segments in the same order.
#include <gtest/gtest.h>

#include "arcade/wheel/wheel_prize.h"

using namespace cr::arc;

namespace {

TEST(WheelPrize, EachSegmentWinsItsPrizeAndTheBoundsWinNothing) {
    // Values just inside a bound pin the segment edges: 22.4 is still the first segment, 22.6 the
    // next. That first one spans the zero, so 337.6 and 359.9 belong to it too. -90 must read as
    // 270, and 720 + 180 as 180.
    const struct {
        float angle;
        PrizeKind kind;
        int amount;
    } cases[] = {{0, PrizeKind::Coins, 50},        {359.9f, PrizeKind::Coins, 50},  {337.6f, PrizeKind::Coins, 50},
                 {22.4f, PrizeKind::Coins, 50},    {22.6f, PrizeKind::Prop, 3},     {67.4f, PrizeKind::Prop, 3},
                 {90, PrizeKind::Coins, 20},       {135, PrizeKind::Prop, 2},       {180, PrizeKind::Points, 5},
                 {202.4f, PrizeKind::Points, 5},   {225, PrizeKind::Coins, 100},    {270, PrizeKind::Prop, 1},
                 {315, PrizeKind::Points, 3},      {360, PrizeKind::Coins, 50},     {-90, PrizeKind::Prop, 1},
                 {720 + 180, PrizeKind::Points, 5}};
    for (auto c : cases) {
        const WheelPrize p = PrizeForAngle(c.angle);
        EXPECT_EQ(p.kind, c.kind) << c.angle;
        EXPECT_EQ(p.amount, c.amount) << c.angle;
    }
    // The bounds lie at 22.5 + 45 * k, and a float holds each of them exactly, so the test hits
    // the edge itself and not a value beside it.
    for (float bound : {22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f}) {
        EXPECT_EQ(PrizeForAngle(bound).kind, PrizeKind::None) << bound;
        EXPECT_STREQ(PrizeForAngle(bound).log, "") << bound;
    }
    // Angles away from the centres: 100 falls between 67.5 and 112.5, 300 between 292.5 and 337.5.
    EXPECT_STREQ(PrizeForAngle(100).log, "抽中20金币");
    EXPECT_STREQ(PrizeForAngle(300).log, "抽中3原料");
}

TEST(WheelPrize, TheDiscIsPaintedWithEachSegmentAtTheAngleThatWinsIt) {
    for (int k = 0; k < kWheelSegments; ++k) {
        const WheelPrize& painted = WheelSegment(k);
        EXPECT_FLOAT_EQ(painted.centre, 45.f * k);
        // EXPECT_EQ on C strings compares addresses, so both calls must hand out the same text
        // object, not just equal words.
        EXPECT_EQ(PrizeForAngle(painted.centre).log, painted.log) << k;
    }
}

}  // namespace
