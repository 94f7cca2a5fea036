#pragma once
// The monsters on the card faces and in the album: a body of one of several shapes, eyes and a mouth,
// and what makes one monster another: ears, horns, a flame or a crown on top, wings, fins or tentacles at
// the sides, spots or stripes. Card faces pick a plain look by the card's id, so faces differ at a
// glance; the album's monsters each have a look of their own (MonsterLookOf).
#include <cstdint>
#include <string>

#include "platform/render/sprite_canvas.h"

namespace cr {

struct MonsterLook {
    enum class Body { Round, Square, Star, Triangle, Blob, Tall, Wide, Shell };
    enum class Top { None, Ears, Horns, Horn, Antennae, Flame, Crown, Hat, Spikes, Leaf };
    enum class Side { None, Wings, Fins, Tentacles };
    enum class Mouth { Line, Smile, Fangs, Open, Beak, Grumpy };
    enum class Pattern { None, Spots, Stripes, Belly };
    Body body = Body::Round;
    Top top = Top::None;
    Side side = Side::None;
    Mouth mouth = Mouth::Line;
    Pattern pattern = Pattern::None;
    int eyes = 2;        // 1 to 3
    float eyeSize = 1;   // a cyclops' one eye is bigger
    bool brows = false;  // angry brows over the eyes
    float hue = 0, saturation = 0.7f, value = 0.85f;
};

// The plain look of `hash`: one of four bodies, one to three eyes, a hue.
MonsterLook MonsterLookOf(uint32_t hash);
// The look of a monster of the album by its name; a name it does not know gets the plain look of its hash.
MonsterLook MonsterLookOf(const std::string& name);

// Paints the monster centred at `at`, `scale` times its full size (about 220 pixels across, parts
// included).
void PaintMonster(eng::SpriteCanvas& canvas, const MonsterLook& look, eng::Vector2 at, float scale);
void PaintMonster(eng::SpriteCanvas& canvas, uint32_t hash, eng::Vector2 at, float scale);
// The background colour of the card of `hash`.
eng::Color CardBackground(uint32_t hash);

// The height of the top of the body above its centre, at scale 1.
float HeadTop(MonsterLook::Body body);
// What stands out of the body, painted before it (behind) or after it (over it); monster_parts.cpp.
void PaintBehind(eng::SpriteCanvas& canvas, const MonsterLook& look, eng::Vector2 at, float scale);
void PaintOver(eng::SpriteCanvas& canvas, const MonsterLook& look, eng::Vector2 at, float scale);

}  // namespace cr
