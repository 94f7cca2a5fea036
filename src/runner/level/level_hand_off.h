#pragma once
// What the level asks of the runner's camera switchboard and of the battle, in one place.
#include "platform/core/core.h"

namespace cr {

namespace hand_off {

// All framings follow and look at the player of this level.
void PointCamerasAt(eng::Transform* player);
void IdleCamera(eng::Transform* player);
void PlacementCamera(eng::Transform* player);
// The battle preparation of the runner controller.
void InitBattle();

}  // namespace hand_off
}  // namespace cr
