#pragma once
// What a roster portrait wears on its head, painted from the character's own outfit (the cap, hood, hat,
// helmet, crown, beard its 3D model carries), so that each tile shows its own character and the one the
// runner shows in 3D.
#include "platform/render/sprite_canvas.h"
#include "services/characters/character_model.h"

namespace cr {

// Paints over a head centred at (64, 72), radius 30, on a 128 x 128 canvas (y up); nothing for a look
// without headgear of its own.
void PaintHeadgear(eng::SpriteCanvas& p, const CharacterLook& look, eng::Color outline);

}  // namespace cr
