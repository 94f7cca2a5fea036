#pragma once
// Builds the chest area of the runner scene: the treasure room (hidden until a ceremony), its camera
// framing, the animated chest with both models, and the reward card display; returns its manager.
#include "platform/core/core.h"

namespace cr {

class ChestAreaManager;

// Where the room stands: well below the road, so nothing of the level is in its view.
inline constexpr eng::Vector3 kChestAreaPosition{0, -200, 0};

ChestAreaManager* BuildChestArea();

}  // namespace cr
