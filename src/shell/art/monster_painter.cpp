/*
 * Draws a monster from a MonsterLook, in layers around a centre point. PaintMonster works out one
 * body colour and one body shape, then goes from back to front: the parts behind, the outline, the
 * body, its pattern, the eyes, the mouth and the parts in front. The body shape is shared by the
 * outline, the fill and the pattern, which is clipped to it. Sizes of body and face are written
 * for scale 1 and multiplied by s, so one look serves a card face as well as a small icon.
 */
#include "shell/art/monster_painter.h"

#include <algorithm>

#include "platform/render/sprite_shapes.h"

namespace cr {

namespace {
using Painter = eng::SpriteCanvas;
using eng::Sdf;
using eng::Vector2;
using Color = eng::Color;
using Look = MonsterLook;
using namespace eng::shapes;

// The returned function is used after this call has ended, so the lambdas capture the centre and
// the scale by copy.
Sdf BodySdf(const Look& look, Vector2 m, float s) {
    switch (look.body) {
        case Look::Body::Round:
            return [=](Vector2 q) { return Circle(q, m, 78 * s); };
        case Look::Body::Square:
            return [=](Vector2 q) { return RoundBox(q, m, Vector2(76, 70) * s, 30 * s); };
        case Look::Body::Star:
            return [=](Vector2 q) { return Polygon(q, Star(m, 96 * s, 64 * s, 7)); };
        case Look::Body::Triangle:
            return [=](Vector2 q) {
                // Growing the triangle by 8 units moves its base from 64 to 72 units below the
                // centre.
                return Polygon(q, {{m.x - 80 * s, m.y - 64 * s}, {m.x + 80 * s, m.y - 64 * s}, {m.x, m.y + 92 * s}}) -
                       8 * s;
            };
        case Look::Body::Blob:
            // A drop sitting on its flat foot.
            return [=](Vector2 q) {
                return std::min(Circle(q, m + Vector2(0, 6) * s, 70 * s),
                                RoundBox(q, m + Vector2(0, -44) * s, Vector2(86, 26) * s, 26 * s));
            };
        case Look::Body::Tall:
            return [=](Vector2 q) { return RoundBox(q, m, Vector2(58, 84) * s, 54 * s); };
        case Look::Body::Wide:
            return [=](Vector2 q) { return RoundBox(q, m + Vector2(0, -10) * s, Vector2(92, 58) * s, 50 * s); };
        case Look::Body::Shell:
            return [=](Vector2 q) {
                // A large disc centred 40 units below the middle and cut off flat at 52 below,
                // which leaves a dome that rises to 64 above.
                return std::max(Circle(q, m + Vector2(0, -40) * s, 104 * s), m.y - 52 * s - q.y);
            };
    }
    // Reached only by a value outside the enum; it gets the round body, so the caller never
    // receives an empty function.
    return [=](Vector2 q) { return Circle(q, m, 78 * s); };
}

void Eyes(Painter& p, const Look& look, Vector2 m, float s, Vector2 lo, Vector2 hi) {
    // Keeps the count between 1 and 3, whatever the look asks for.
    const int eyes = std::clamp(look.eyes, 1, 3);
    const float r = 15 * s * look.eyeSize;
    for (int e = 0; e < eyes; ++e) {
        // Spreads the eyes evenly about the middle: two sit at -20 and 20, three at -40, 0 and 40,
        // times the scale.
        const float x = m.x + (eyes == 1 ? 0.f : (e - (eyes - 1) / 2.f) * 40.f * s);
        const Vector2 c(x, m.y + 16 * s);
        p.FillWithin(lo, hi, [&](Vector2 q) { return Circle(q, c, r); }, kWhite);
        // The pupil is shifted the same way in each eye, so that all of them look in one
        // direction.
        p.FillWithin(lo, hi, [&](Vector2 q) { return Circle(q, c + Vector2(3, -2) * s, r * 0.47f); }, kDark);
        if (!look.brows) continue;
        // Sets the slant of the brow. On the left eye the outer end is 10 units higher than the
        // inner one, and the right eye mirrors it, which gives a frown. The middle one of three
        // stays level, and a single eye slants like a left one.
        const float side = eyes == 1 ? 1.f : (x < m.x ? 1.f : x > m.x ? -1.f : 0.f);
        p.FillWithin(lo, hi,
                     [&](Vector2 q) {
                         return Segment(q, c + Vector2(-r, r + 6 * s + side * 5 * s),
                                        c + Vector2(r, r + 6 * s - side * 5 * s), 5 * s);
                     },
                     kDark);
    }
}

void Mouth(Painter& p, const Look& look, Vector2 m, float s, Vector2 lo, Vector2 hi) {
    // The mouth hangs 26 units below the centre, while the eyes sit 16 above it.
    const Vector2 c = m + Vector2(0, -26) * s;
    switch (look.mouth) {
        case Look::Mouth::Line:
            p.FillWithin(lo, hi, [&](Vector2 q) { return Segment(q, c - Vector2(22, 0) * s, c + Vector2(22, 0) * s, 8 * s); },
                         kDark);
            break;
        case Look::Mouth::Smile:
            // The second term keeps only the part of the ring below c.y + 6, so its lower arc
            // remains and curves up at the ends.
            p.FillWithin(lo, hi, [&](Vector2 q) { return std::max(Ring(q, c + Vector2(0, 14) * s, 22 * s, 6 * s), q.y - c.y - 6 * s); },
                         kDark);
            break;
        case Look::Mouth::Grumpy:
            // The reverse of the smile: the ring lies below the mouth and only its upper arc is
            // kept.
            p.FillWithin(lo, hi, [&](Vector2 q) { return std::max(Ring(q, c - Vector2(0, 16) * s, 20 * s, 6 * s), c.y - 8 * s - q.y); },
                         kDark);
            break;
        case Look::Mouth::Open:
            p.FillWithin(lo, hi, [&](Vector2 q) { return RoundBox(q, c, Vector2(18, 13) * s, 12 * s); }, kDark);
            p.FillWithin(lo, hi, [&](Vector2 q) { return Circle(q, c + Vector2(0, -7) * s, 9 * s); }, Color(0.95f, 0.4f, 0.45f));
            break;
        case Look::Mouth::Fangs:
            p.FillWithin(lo, hi, [&](Vector2 q) { return RoundBox(q, c, Vector2(26, 9) * s, 8 * s); }, kDark);
            // Each fang is a triangle whose tip reaches 12 units down, past the mouth's lower edge
            // at 9.
            for (float x : {-14.f, 14.f})
                p.FillWithin(lo, hi,
                             [&](Vector2 q) {
                                 return Polygon(q, {c + Vector2(x - 7, 6) * s, c + Vector2(x + 7, 6) * s, c + Vector2(x, -12) * s});
                             },
                             kWhite);
            break;
        case Look::Mouth::Beak:
            p.FillWithin(lo, hi,
                         [&](Vector2 q) {
                             return Polygon(q, {c + Vector2(-20, 14) * s, c + Vector2(20, 14) * s, c + Vector2(0, -16) * s}) - 3 * s;
                         },
                         Color(1, 0.72f, 0.18f));
            break;
    }
}

void Pattern(Painter& p, const Look& look, const Sdf& body, Color color, Vector2 m, float s, Vector2 lo, Vector2 hi) {
    // Bright bodies get darker spots and dull ones lighter spots, since darkening an already dark
    // body would hardly show. At a value of exactly 0.6 the spots are lighter.
    const Color mark = look.value > 0.6f ? Shade(color, 0.72f) : Mix(color, kWhite, 0.35f);
    switch (look.pattern) {
        case Look::Pattern::None:
            break;
        case Look::Pattern::Spots:
            // The maximum with the body cuts each spot at the edge. On the tall body, 58 units
            // wide to either side, the spot at x = 58 keeps only its inner half.
            for (Vector2 d : {Vector2(-52, -20), Vector2(48, -34), Vector2(-30, -52), Vector2(58, 10)})
                p.FillWithin(lo, hi, [&](Vector2 q) { return std::max(Circle(q, m + d * s, 11 * s), body(q)); }, mark);
            break;
        case Look::Pattern::Stripes:
            for (float x : {-56.f, -34.f, 34.f, 56.f})
                p.FillWithin(lo, hi,
                             [&](Vector2 q) {
                                 // The stripes lean inwards on their way down: one that starts at
                                 // x = 56 ends at 44.8.
                                 return std::max(Segment(q, m + Vector2(x, 40) * s, m + Vector2(x * 0.8f, -10) * s, 5 * s), body(q));
                             },
                             Shade(color, 0.35f));
            break;
        case Look::Pattern::Belly:
            // Only the top of this disc lies on the body; it rises to 18 units below the centre.
            p.FillWithin(lo, hi, [&](Vector2 q) { return std::max(Circle(q, m + Vector2(0, -70) * s, 52 * s), body(q)); },
                         Mix(color, kWhite, 0.55f));
            break;
    }
}

}  // namespace

MonsterLook MonsterLookOf(uint32_t h) {
    // The hash picks by position, so changing the order or the number of entries gives existing
    // ids other bodies. The modulus below has to match the count.
    static constexpr Look::Body kBodies[] = {Look::Body::Round, Look::Body::Square, Look::Body::Star,
                                             Look::Body::Triangle};
    Look look;
    // CardBackground uses h % 360, so the division takes a different part of the hash and the
    // body's hue varies apart from the background's. For h = 1000 the background is at 280/360 and
    // the body at 2/360; the shifts below then give 0 twice, a round body with one eye.
    look.hue = static_cast<float>((h / 360) % 360) / 360.f;
    look.body = kBodies[(h >> 12) % 4];
    look.eyes = 1 + static_cast<int>((h >> 20) % 3);
    return look;
}

void PaintMonster(Painter& p, const MonsterLook& look, Vector2 m, float s) {
    const Color body = Hue(look.hue, look.saturation, look.value);
    // Has to hold the widest body with its outline: the shell reaches 104 units to each side and
    // the outline adds 4, which stays within 110.
    const Vector2 lo = m - Vector2(110 * s), hi = m + Vector2(110 * s);
    // Comes before the outline, so that the body overlaps whatever is painted here.
    PaintBehind(p, look, m, s);
    const Sdf bodySdf = BodySdf(look, m, s);
    p.FillWithin(lo, hi, [&](Vector2 q) { return bodySdf(q) - 4 * s; }, Shade(body, 0.5f));
    p.FillWithin(lo, hi, bodySdf, Vertical(Shade(body, 0.8f), Mix(body, kWhite, 0.3f), 320));
    Pattern(p, look, bodySdf, body, m, s, lo, hi);
    Eyes(p, look, m, s, lo, hi);
    Mouth(p, look, m, s, lo, hi);
    PaintOver(p, look, m, s);
}

// For callers that have only a hash, such as the card faces and the boss icons.
void PaintMonster(Painter& p, uint32_t h, Vector2 m, float scale) {
    PaintMonster(p, MonsterLookOf(h), m, scale);
}

// Saturation and value are fixed, so backgrounds differ only in hue.
Color CardBackground(uint32_t h) {
    return Hue(static_cast<float>(h % 360) / 360.f, 0.45f, 0.95f);
}

}  // namespace cr
