/*
 * Looks up the wheel's prizes in one constant table, either by segment index or by the angle the
 * disc stopped at. Painting and winning therefore read the same rows.
 */
#include "arcade/wheel/wheel_prize.h"

#include <array>
#include <cmath>

namespace cr::arc {

namespace {

constexpr std::array<WheelPrize, kWheelSegments> kSegments{{
    {PrizeKind::Coins, 50, "抽中50金币", 0},
    {PrizeKind::Prop, 3, "抽中3级材料", 45},
    {PrizeKind::Coins, 20, "抽中20金币", 90},
    {PrizeKind::Prop, 2, "抽中2级材料", 135},
    {PrizeKind::Points, 5, "抽中5原料", 180},
    {PrizeKind::Coins, 100, "抽中100金币", 225},
    {PrizeKind::Prop, 1, "抽中1级材料", 270},
    {PrizeKind::Points, 3, "抽中3原料", 315},
}};

}  // namespace

const WheelPrize& WheelSegment(int k) {
    // The % operator keeps the sign of k, so adding the count lifts a negative index back into
    // range: -1 stays -1, then becomes 7.
    return kSegments[static_cast<size_t>(((k % kWheelSegments) + kWheelSegments) % kWheelSegments)];
}

WheelPrize PrizeForAngle(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a < 0) a += 360.f;
    // Each segment spans its centre +- 22.5 degrees, bounds excluded; the first wraps round 0.
    for (const WheelPrize& s : kSegments) {
        float d = a - s.centre;
        // Measures the short way round: 350 lies 350 from the first centre, which becomes -10 and
        // falls inside its span.
        if (d > 180.f) d -= 360.f;
        if (std::fabs(d) < 22.5f) return s;
    }
    return {};
}

const char* ToString(PrizeKind kind) {
    switch (kind) {
        case PrizeKind::Coins:
            return "coins";
        case PrizeKind::Prop:
            return "prop";
        case PrizeKind::Points:
            return "points";
        case PrizeKind::None:
            break;
    }
    return "none";
}

}  // namespace cr::arc
