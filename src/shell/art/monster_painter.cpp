/*
 * Turns a hash into a monster, drawing outline, body, eyes and mouth in that order. Different
 * parts of the hash choose hue, shape and eye count, so the same hash gives the same monster at
 * any scale. With h = 1000 the background hue is 280 of 360, the body hue 2, the shape a circle
 * and the eyes one.
 */
#include "shell/art/monster_painter.h"

#include "platform/render/sprite_shapes.h"

namespace cr {

namespace {
using Painter = eng::SpriteCanvas;
using eng::Sdf;
using eng::SpriteImage;
using eng::Vector2;
using Color = eng::Color;
using namespace eng::shapes;
}  // namespace

void PaintMonster(Painter& p, uint32_t h, Vector2 m, float scale) {
    Color body = Hue(static_cast<float>((h / 360) % 360) / 360.f, 0.7f, 0.85f);
    const float s = scale;
    // The paint area must hold the largest shape with its outline; the triangle's tip comes
    // closest, at 92 + 8 + 4 = 104 of 110.
    const Vector2 lo = m - Vector2(110 * s), hi = m + Vector2(110 * s);
    int shape = static_cast<int>((h >> 12) % 4);
    Sdf bodySdf;
    switch (shape) {
        case 0:
            bodySdf = [&](Vector2 q) { return Circle(q, m, 78 * s); };
            break;
        case 1:
            bodySdf = [&](Vector2 q) { return RoundBox(q, m, Vector2(76, 70) * s, 30 * s); };
            break;
        case 2:
            bodySdf = [&](Vector2 q) { return Polygon(q, Star(m, 96 * s, 64 * s, 7)) + 0; };
            break;
        default:
            bodySdf = [&](Vector2 q) {
                // Subtracting 8s grows the triangle and rounds its corners.
                return Polygon(q, {{m.x - 80 * s, m.y - 64 * s},
                                   {m.x + 80 * s, m.y - 64 * s},
                                   {m.x, m.y + 92 * s}}) -
                       8 * s;
            };
            break;
    }
    // The body grown by 4s in a darker shade goes first, so only its rim shows once the body is
    // painted on top.
    p.FillWithin(
        lo, hi, [&](Vector2 q) { return bodySdf(q) - 4 * s; }, Shade(body, 0.5f));
    p.FillWithin(lo, hi, bodySdf, Vertical(Shade(body, 0.8f), Mix(body, kWhite, 0.3f), 320));
    int eyes = 1 + static_cast<int>((h >> 20) % 3);
    for (int e = 0; e < eyes; ++e) {
        // Spreads the eyes evenly about the middle, 40s apart: two sit at -20s and 20s, three at
        // -40s, 0 and 40s.
        float x = m.x + (eyes == 1 ? 0.f : (e - (eyes - 1) / 2.f) * 40.f * s);
        p.FillWithin(
            lo, hi,
            [&](Vector2 q) {
                return Circle(q, {x, m.y + 16 * s}, 15 * s);
            },
            kWhite);
        p.FillWithin(
            lo, hi,
            [&](Vector2 q) {
                return Circle(q, {x + 3 * s, m.y + 14 * s}, 7 * s);
            },
            kDark);
    }
    p.FillWithin(
        lo, hi,
        [&](Vector2 q) { return Segment(q, m + Vector2(-22, -26) * s, m + Vector2(22, -26) * s, 8 * s); },
        kDark);
}

Color CardBackground(uint32_t h) {
    return Hue(static_cast<float>(h % 360) / 360.f, 0.45f, 0.95f);
}

}  // namespace cr
