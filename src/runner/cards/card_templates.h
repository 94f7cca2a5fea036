#pragma once
// The card templates "Card/Level0" to "Card/Level5" (one per card frame) and the road item
// "Road/Item/CardGroup" (a pair of road cards).
#include "platform/core/core.h"

namespace cr {

void RegisterCardTemplates(eng::Context& ctx);

// Card size in world units.
inline constexpr float kCardWidth = 1.8f;
inline constexpr float kCardHeight = 2.45f;

}  // namespace cr
