#pragma once
// Tells the sprite kit what every card of the card table shows on its face: name, level marks, stats and a
// frame colour by level, so "CardFace/<id>" can be read at a glance.
#include "platform/core/core.h"

namespace cr {

// Reads the card table through the data manager (loading it if it is not loaded yet) and registers each
// card's face. Running it again after the table changed redraws the faces that changed.
void RegisterCardFaces(eng::Context& ctx);

// The frame colour of cards of level `lv` (1 to 5; others are clamped).
eng::Color CardFrameColor(int lv);

}  // namespace cr
