#pragma once
// The arcade's small rules, apart from the scene so they can be checked alone: where a pile puts its n-th
// piece, what the main pile stores at the end of a visit, where carried items go back to, the zone tick,
// the camera's zoom steps and the panel's video bonus.
#include <vector>

#include "data/arc_data_model.h"
#include "platform/core/math.h"

namespace cr::arc {

// Layers of 6 pieces (3 across, 2 deep), 0.25 apart every way, from the pile's origin along its right and
// forward and the world's up.
eng::Vector3 PilePlace(eng::Vector3 origin, eng::Vector3 right, eng::Vector3 forward, int n);

// The main pile's count as stored at scene end: the pieces lying on it, held to 0..oriPointMaxNum.
int StoredPileCount(int piecesOnPile);

// What the avatar still carried at scene end goes back where it came from: collect points to the main
// pile (after its bound), cards to the card band, monsters and monster cards to their bands' queues;
// gold monster cards are dropped.
void ReturnCarried(ArcDataModel& record, const std::vector<SCarryObject>& carried);

// The countdown every zone of the arcade runs while the avatar stands in it: entering resets it, and each
// stay lets one action through once the countdown has run out.
struct TrigTimer {
    explicit TrigTimer(float tick) : colTrigTimer(tick), colTrigTime(tick) {}
    void Reset() { colTrigTimer = colTrigTime; }
    // True when the zone's action runs now (the countdown starts again).
    bool Tick(float dt);

    float colTrigTimer;
    float colTrigTime;
};

// The zoom step 0..3 of a press count, and the camera distance factor of a step (1, 0.85, 0.70, 0.55).
int ZoomStep(int cameDisMuti);
float ZoomFactor(int step);

// Turns `current` (degrees) toward `target` the short way round, critically damped over about `smoothTime`
// seconds; `velocity` carries the turn from frame to frame.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);

// Coins of the arcade panel's video bonus at level index `lv`.
int CoinBonus(int lv);

}  // namespace cr::arc
