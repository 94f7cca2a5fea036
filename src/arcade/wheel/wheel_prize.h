#pragma once
// The fortune wheel's eight prizes, one per 45-degree segment of the disc's final angle about its own z
// axis. The segment bounds are exclusive: a disc stopping exactly on a bound wins nothing.
namespace cr::arc {

enum class PrizeKind { None, Coins, Prop, Points };

struct WheelPrize {
    PrizeKind kind = PrizeKind::None;
    // Coins, the prop level or the collect points.
    int amount = 0;
    // The line logged when it is won; empty for no prize.
    const char* log = "";
    // The segment's centre angle on the disc, degrees (the disc shows it under the pointer there).
    float centre = 0;
};

inline constexpr int kWheelSegments = 8;
// The prize of segment k (0 at the top, counted the way the disc turns), for painting the disc.
const WheelPrize& WheelSegment(int k);
// The prize for a final angle (any value; taken modulo 360).
WheelPrize PrizeForAngle(float degrees);
// The driver's name of a prize kind.
const char* ToString(PrizeKind kind);

}  // namespace cr::arc
