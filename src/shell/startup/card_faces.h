#pragma once
// Tells the sprite kit what every card of the card table shows on its face: name, level marks, stats and a
// frame colour by level, so "CardFace/<id>" can be read at a glance.
#include "platform/core/core.h"

namespace cr {

// Registers each card of the card table with the context's card face registry: at once when the data manager
// is loaded, otherwise at the end of the frame in which the game's start loads it. It never creates the data
// manager itself: that would load the save and read the host's reward flag before the host exists.
void RegisterCardFaces(eng::Context& ctx);

// The frame colour of cards of level `lv` (1 to 5; others are clamped).
eng::Color CardFrameColor(int lv);

}  // namespace cr
