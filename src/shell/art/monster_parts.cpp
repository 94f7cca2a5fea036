// The parts that make one monster another: what grows from its head, its sides and below it.
#include <algorithm>
#include <cmath>

#include "platform/render/sprite_shapes.h"
#include "shell/art/monster_painter.h"

namespace cr {

namespace {
using Painter = eng::SpriteCanvas;
using eng::Vector2;
using Color = eng::Color;
using Look = MonsterLook;
using namespace eng::shapes;

// A shape in the part's colour with a darker rim, as the body is drawn.
template <class Shape>
void Part(Painter& p, Vector2 lo, Vector2 hi, Color c, Shape shape, float rim) {
    // The rim pass is the same distance function less `rim`, so it covers the shape grown by that
    // much. It must come first: the plain fill then hides all of it but the border.
    p.FillWithin(lo, hi, [&](Vector2 q) { return shape(q) - rim; }, Shade(c, 0.5f));
    p.FillWithin(lo, hi, [&](Vector2 q) { return shape(q); }, c);
}

// A triangle mirrored on both sides of the centre line.
void Pair(Painter& p, Vector2 lo, Vector2 hi, Color c, Vector2 m, float s, Vector2 a, Vector2 b, Vector2 tip) {
    // Callers give points for the positive side only, in units of scale 1 from the centre; the
    // sign of `side` flips x for the other one.
    for (float side : {-1.f, 1.f}) {
        auto at = [&](Vector2 v) { return m + Vector2(v.x * side, v.y) * s; };
        // Taking 2 * s off the distance swells the triangle and rounds its corners; the rim of 4 *
        // s is added outside that.
        Part(p, lo, hi, c, [&](Vector2 q) { return Polygon(q, {at(a), at(b), at(tip)}) - 2 * s; }, 4 * s);
    }
}

// One wing is a seven-point outline whose root edge runs at x 40 from y 20 to y -20. The body,
// painted later, goes over that root.
void Wings(Painter& p, Vector2 lo, Vector2 hi, Color c, Vector2 m, float s) {
    for (float side : {-1.f, 1.f}) {
        auto at = [&](float x, float y) { return m + Vector2(x * side, y) * s; };
        Part(p, lo, hi, c,
             [&](Vector2 q) {
                 return Polygon(q, {at(40, 20), at(104, 72), at(96, 30), at(110, 6), at(88, -6), at(92, -30), at(40, -20)});
             },
             4 * s);
    }
}

void Tentacles(Painter& p, Vector2 lo, Vector2 hi, Color c, Vector2 m, float s) {
    // Each tentacle leans outward as it goes down: the one at x 60 ends at x 72, its curled tip
    // centred at x 82, y -96.
    for (float x : {-60.f, -22.f, 22.f, 60.f})
        Part(p, lo, hi, c,
             [&](Vector2 q) {
                 const float curl = x < 0 ? -1.f : 1.f;
                 // The smaller of two distances joins the shapes, so limb and tip share one
                 // unbroken rim.
                 return std::min(Segment(q, m + Vector2(x, -40) * s, m + Vector2(x * 1.2f, -88) * s, 11 * s),
                                 Circle(q, m + Vector2(x * 1.2f + curl * 10, -96) * s, 10 * s));
             },
             4 * s);
}

}  // namespace

// PaintBehind and PaintOver both place head parts from this height, so changing a value moves
// every top on that body. Round and Blob take the default.
float HeadTop(Look::Body body) {
    switch (body) {
        case Look::Body::Square:
            return 70;
        case Look::Body::Star:
            return 88;
        case Look::Body::Wide:
            return 48;
        case Look::Body::Shell:
            return 64;
        case Look::Body::Tall:
        case Look::Body::Triangle:
            return 82;
        default:
            return 76;
    }
}

// The sides are painted before the top, so where the two meet the top part lies over the side
// part.
void PaintBehind(Painter& p, const Look& look, Vector2 m, float s) {
    const Vector2 lo = m - Vector2(112 * s), hi = m + Vector2(112 * s);
    const Color body = Hue(look.hue, look.saturation, look.value);
    const Color dark = Shade(body, 0.7f);
    const float top = HeadTop(look.body);
    switch (look.side) {
        case Look::Side::Wings:
            Wings(p, lo, hi, dark, m, s);
            break;
        case Look::Side::Fins:
            // Fins are lighter than the body, a quarter of the way to white, where wings and
            // tentacles are darker.
            Pair(p, lo, hi, Mix(body, kWhite, 0.25f), m, s, {50, 10}, {50, -40}, {104, -4});
            break;
        case Look::Side::Tentacles:
            Tentacles(p, lo, hi, dark, m, s);
            break;
        case Look::Side::None:
            break;
    }
    const Color bone(0.98f, 0.93f, 0.8f);
    switch (look.top) {
        case Look::Top::Ears:
            // Both base points lie below the head top, so the body covers the joint. With a top of
            // 76 the base is at heights 62 and 42 and the tip at 102.
            Pair(p, lo, hi, body, m, s, {22, top - 14}, {64, top - 34}, {58, top + 26});
            break;
        case Look::Top::Horns:
            Pair(p, lo, hi, bone, m, s, {18, top - 12}, {42, top - 18}, {62, top + 28});
            break;
        case Look::Top::Horn:
            Part(p, lo, hi, kGold,
                 [&](Vector2 q) {
                     return Polygon(q, {m + Vector2(-12, top - 10) * s, m + Vector2(12, top - 10) * s, m + Vector2(0, top + 34) * s});
                 },
                 3 * s);
            break;
        case Look::Top::Antennae:
            for (float x : {-1.f, 1.f}) {
                // No rim here: the stalk is dark already. The knob sits on the stalk's upper end
                // and is painted after it to cover that end.
                Part(p, lo, hi, kDark, [&](Vector2 q) { return Segment(q, m + Vector2(18 * x, top - 10) * s, m + Vector2(38 * x, top + 24) * s, 3 * s); }, 0);
                Part(p, lo, hi, kGold, [&](Vector2 q) { return Circle(q, m + Vector2(38 * x, top + 24) * s, 9 * s); }, 3 * s);
            }
            break;
        case Look::Top::Flame:
            // Three layers from wide orange-red to narrow yellow: half-widths 40, 28, 16 and
            // heights 46, 36, 26. They must go from large to small, or the outer layer would hide
            // the inner ones.
            for (int k = 0; k < 3; ++k) {
                const Color c = Mix(Color(1, 0.35f, 0.1f), Color(1, 0.9f, 0.3f), k / 2.f);
                const float w = 40 - 12.f * k, h = 46 - 10.f * k;
                p.FillWithin(lo, hi,
                             [&](Vector2 q) {
                                 return std::min(Circle(q, m + Vector2(0, top - 8) * s, w * s),
                                                 Polygon(q, {m + Vector2(-w, top - 8) * s, m + Vector2(w, top - 8) * s, m + Vector2(0, top + h) * s}));
                             },
                             c);
            }
            break;
        case Look::Top::Spikes:
            for (float x : {-44.f, -16.f, 16.f, 44.f}) {
                // Spikes further from the middle start lower, following the curve of a head: those
                // at 44 drop by 15.4, those at 16 by 5.6.
                const float y = top - std::abs(x) * 0.35f;
                Part(p, lo, hi, dark,
                     [&](Vector2 q) { return Polygon(q, {m + Vector2(x - 13, y - 14) * s, m + Vector2(x + 13, y - 14) * s, m + Vector2(x * 1.15f, y + 20) * s}); },
                     3 * s);
            }
            break;
        case Look::Top::Leaf:
            // The larger of two distances keeps only what both circles share. Their centres are
            // about 32 apart with radius 26, which leaves a pointed lens about 20 thick, leaning
            // to the left.
            Part(p, lo, hi, Color(0.35f, 0.8f, 0.35f),
                 [&](Vector2 q) { return std::max(Circle(q, m + Vector2(-14, top + 4) * s, 26 * s), Circle(q, m + Vector2(14, top + 20) * s, 26 * s)); },
                 3 * s);
            break;
        // Crown and Hat land here too; PaintOver draws them.
        default:
            break;
    }
}

// Crown and hat sit over the forehead, so they need the body painted first. Every other top leaves
// this function without painting.
void PaintOver(Painter& p, const Look& look, Vector2 m, float s) {
    const Vector2 lo = m - Vector2(112 * s), hi = m + Vector2(112 * s);
    const float top = HeadTop(look.body);
    if (look.top == Look::Top::Crown) {
        // The base edge lies 14 below the head top, so the crown overlaps the head rather than
        // floating on it.
        const float y = top - 14;
        Part(p, lo, hi, kGold,
             [&](Vector2 q) {
                 // The points run round the outline in order: along the base, then back over three
                 // prongs with two dips between. On a Square body, top 70, the base is at 56, the
                 // outer prongs at 90 and the middle one at 94.
                 return Polygon(q, {m + Vector2(-34, y) * s, m + Vector2(34, y) * s, m + Vector2(40, y + 34) * s, m + Vector2(20, y + 18) * s,
                                    m + Vector2(0, y + 38) * s, m + Vector2(-20, y + 18) * s, m + Vector2(-40, y + 34) * s});
             },
             3 * s);
        p.FillWithin(lo, hi, [&](Vector2 q) { return Circle(q, m + Vector2(0, y + 10) * s, 6 * s); }, kRed);
    } else if (look.top == Look::Top::Hat) {
        const Color hat(0.22f, 0.18f, 0.3f);
        Part(p, lo, hi, hat, [&](Vector2 q) { return RoundBox(q, m + Vector2(0, top - 4) * s, Vector2(62, 8) * s, 6 * s); }, 3 * s);
        Part(p, lo, hi, hat, [&](Vector2 q) { return RoundBox(q, m + Vector2(0, top + 22) * s, Vector2(34, 24) * s, 8 * s); }, 3 * s);
        // Painted last, as the band lies over the lower part of the hat already drawn.
        p.FillWithin(lo, hi, [&](Vector2 q) { return RoundBox(q, m + Vector2(0, top + 6) * s, Vector2(34, 5) * s, 2 * s); }, kRed);
    }
}

}  // namespace cr
