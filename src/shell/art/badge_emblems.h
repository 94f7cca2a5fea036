#pragma once
// The pictures in the middle of the badges, one per badge, each painted into the medal's face (a disc of
// radius about 64 around kFace on a 256 x 256 canvas). Used by the badge art only.
#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_shapes.h"

namespace cr::badge_art {

using Painter = eng::SpriteCanvas;
inline constexpr eng::Vector2 kFace{128, 142};
inline constexpr eng::Color kInk{0.16f, 0.12f, 0.28f, 0.9f};

// Fills `sdf` with a dark rim of `rim` pixels under it, as every emblem's parts are drawn.
void Inked(Painter& p, const eng::Sdf& sdf, const eng::ColorAt& shade, float rim = 4);
void Inked(Painter& p, const eng::Sdf& sdf, eng::Color c, float rim = 4);

void Sprout(Painter& p);
void Trophy(Painter& p);
void BossSword(Painter& p);
void Chest(Painter& p);
void Cards(Painter& p);
void CoinStack(Painter& p);
void ThreeStars(Painter& p);
void WingedShoe(Painter& p);
void Hammer(Painter& p);
void Wheel(Painter& p);
void SlapHand(Painter& p);
void Diamond(Painter& p);

}  // namespace cr::badge_art
