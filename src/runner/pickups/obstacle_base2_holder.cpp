/*
 * Turns the first child once every two seconds and charges the shared penalty on the runner's
 * touch; without children nothing spins.
 */
#include "runner/pickups/obstacle_base2_holder.h"

#include "runner/pickups/pickup_rules.h"

namespace cr {

void ObstacleBase2Holder::Awake() {
    if (transform()->childCount() > 0) pickups::SpinForever(transform()->GetChild(0), {0, 0, 1}, 2);
}

void ObstacleBase2Holder::Touch(eng::GameObject* other) {
    if (pickups::IsRunnerTouch(other)) pickups::TakeObstaclePenalty();
}

}  // namespace cr
