#pragma once
// The monsters on the card faces: a body of one of several shapes, eyes and a mouth, in a colour picked by
// the card's id, so faces differ at a glance.
#include <cstdint>

#include "platform/render/sprite_canvas.h"

namespace cr {

// Paints the monster of `hash` centred at `at`, `scale` times its full size (about 220 pixels across).
void PaintMonster(eng::SpriteCanvas& canvas, uint32_t hash, eng::Vector2 at, float scale);
// The background colour of the card of `hash`.
eng::Color CardBackground(uint32_t hash);

}  // namespace cr
