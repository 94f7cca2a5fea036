/*
 * Turns counts, times and angles into the arcade's places, limits and amounts, working on its
 * arguments alone and reading no scene object. Two parts keep state between calls: the zone
 * countdown holds its own timer, and the turn smoothing hands its velocity back through a
 * reference that the caller must keep. Returning carried items is the one step that writes to the
 * arcade record, and its caller stores the pile count first so that returned collect points add to
 * it.
 */
#include "arcade/arc_rules.h"

#include <algorithm>

#include "data/config.h"
#include "data/saturate.h"

namespace cr::arc {

// Piece 8 has remainder 2, so it goes to column 2, row 0, layer 1: 0.5 to the right and 0.25 up.
eng::Vector3 PilePlace(eng::Vector3 origin, eng::Vector3 right, eng::Vector3 forward, int n) {
    const int column = (n % 6) % 3, row = (n % 6) / 3, layer = n / 6;
    return origin + right * (static_cast<float>(column) * 0.25f) + forward * (static_cast<float>(row) * 0.25f) +
           eng::Vector3(0, 1, 0) * (static_cast<float>(layer) * 0.25f);
}

int StoredPileCount(int piecesOnPile) {
    return std::clamp(piecesOnPile, 0, Config::oriPointMaxNum);
}

void ReturnCarried(ArcDataModel& record, const std::vector<SCarryObject>& carried) {
    for (const SCarryObject& item : carried) {
        switch (item.cot) {
            case COT::Cube:
                record.Raise(record.oriPointNum, 1);
                break;
            case COT::Card:
                record.Raise(record.cardBandProductNum, 1);
                break;
            case COT::Monster:
                record.monsterBandProductNum.push_back(item);
                break;
            case COT::MonsterCard:
                record.connectBandProduct.push_back(item);
                break;
            case COT::GoldMonsterCard:
                break;
        }
    }
}

bool TrigTimer::Tick(float dt) {
    // The stay that uses up the countdown still returns false, and the next one acts. From 0.1
    // with steps of 0.04 the timer reads 0.06, 0.02, -0.02, and the fourth stay fires.
    if (colTrigTimer > 0) {
        colTrigTimer -= dt;
        return false;
    }
    Reset();
    return true;
}

int ZoomStep(int cameDisMuti) {
    // The second modulo keeps a negative count in range: -1 gives 3.
    return ((cameDisMuti % 4) + 4) % 4;
}

float ZoomFactor(int step) {
    return 1.f - 0.15f * static_cast<float>(step);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    // Restates the target within half a turn of `current`, so 350 toward 10 becomes 350 toward
    // 370.
    target = current + eng::math::DeltaAngle(current, target);
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime, x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        // Snapping to the target also stops the turn, so no leftover velocity carries into the
        // next frame; the `dt` test avoids dividing by zero.
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

int CoinBonus(int lv) {
    // The division is whole, so the bonus rises by 20 every five levels: 200 at index 3, 220 at 4,
    // 240 at 9. Widening first keeps `lv + 1` from overflowing.
    return Saturate((static_cast<long long>(lv) + 1) / 5 * 20 + 200);
}

}  // namespace cr::arc
