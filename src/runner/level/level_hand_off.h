#pragma once
// What the level asks of the runner's camera switchboard, the battle and the road cards, in one place.
#include "platform/core/core.h"

namespace cr {

class CardHolder;

namespace hand_off {

// All framings follow and look at the player of this level.
void PointCamerasAt(eng::Transform* player);
void IdleCamera(eng::Transform* player);
void PlacementCamera(eng::Transform* player);
// The battle preparation of the runner controller.
void InitBattle();
// A bought road card: kept for the battle, shrunk into the road.
void KeepCard(CardHolder* card);
// Every card below the hand, back in its slot as a fresh battle card.
void RestoreHand(eng::Transform* hand);

}  // namespace hand_off
}  // namespace cr
