#pragma once
// The truck's dock on its pad ("Arc/Spot/Truck"): the truck with its round trips, the sell zone at its
// tailgate, the coin pile beside it, and the road out through the fence's gate with its barrier.
#include "platform/core/core.h"

namespace cr::arc {

void BuildTruckStop(eng::GameObject* root);

}  // namespace cr::arc
