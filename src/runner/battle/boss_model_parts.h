#pragma once
// The looks of the nine boss models, by theme index (the order of the boss names).
#include "platform/core/core.h"

namespace cr::boss_parts {

// Builds the look of theme `theme` (0..8) under `body`, facing -z (towards the player).
void Build(int theme, eng::Transform* body);

}  // namespace cr::boss_parts
