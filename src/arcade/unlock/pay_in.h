#pragma once
// One coin of a pay-in zone's tick, as every unlock zone of the arcade pays: nothing without coins;
// otherwise the coin is taken, the arcade record stored with what it paid for, the panel told, and a coin
// flies from the avatar into the zone.
#include "platform/core/core.h"
#include "platform/render/text_mesh.h"

namespace cr::arc {

// False when the player has no coin to pay; `paid` is the arcade record's count of coins paid into the zone.
bool PayOneCoin(int& paid, eng::Transform* zone);
// A coin of the pool jumps from above the avatar into the zone and goes back to the pool as it lands.
void FlyCoinInto(eng::Transform* zone);
void ShowRemaining(eng::TextMesh* label, int remaining);

}  // namespace cr::arc
