// The second half of the badges' emblems: the three stars, the winged shoe, the hammer on its gear, the
// lucky wheel, the slapping hand and the legend's diamond.
#include <algorithm>
#include <cmath>

#include "shell/art/badge_emblems.h"

namespace cr::badge_art {

using eng::Color;
using eng::Vector2;
using namespace eng::shapes;

void ThreeStars(Painter& p) {
    const auto gold = Vertical(Shade(kGold, 0.8f), Color(1, 0.95f, 0.6f), 220);
    Inked(
        p,
        [](Vector2 q) {
            return Polygon(q, Star({92, 128}, 24, 11, 5, 0.3f));
        },
        gold, 3);
    Inked(
        p,
        [](Vector2 q) {
            return Polygon(q, Star({164, 128}, 24, 11, 5, -0.3f));
        },
        gold, 3);
    // The large star comes last so that it lies over the inner points of the two small ones, which
    // are turned by equal and opposite angles.
    Inked(
        p,
        [](Vector2 q) {
            return Polygon(q, Star({128, 160}, 34, 15, 5));
        },
        gold, 3);
}

void WingedShoe(Painter& p) {
    const Color wing(0.95f, 0.97f, 1);
    for (int i = 0; i < 3; ++i) {
        // Feathers get shorter downwards, with lengths 54, 44 and 34, yet all end at x = 108. The
        // shoe begins at x = 100 and is painted later, so it hides those ends.
        const float y = 176 - 14.f * i, len = 54 - 10.f * i;
        Inked(
            p,
            [y, len](Vector2 q) {
                return RoundBox(q, {108 - len / 2, y}, {len / 2, 8}, 8);
            },
            wing, 3);
    }
    const std::vector<Vector2> shoe = {{100, 108}, {182, 108}, {182, 124},
                                       {150, 140}, {136, 176}, {100, 176}};
    Inked(
        p, [&](Vector2 q) { return Polygon(q, shoe); },
        Vertical(Color(0.9f, 0.25f, 0.25f), Color(1, 0.5f, 0.4f), 200));
    // The sole covers the shoe's lower edge at y = 108 and sticks out two pixels at heel and toe.
    p.Fill([](Vector2 q) { return RoundBox(q, {141, 106}, {43, 6}, 5); }, kWhite);
    p.Fill([](Vector2 q) { return Segment(q, {112, 152}, {132, 146}, 5); }, kWhite);
}

void Hammer(Painter& p) {
    const Color steel(0.75f, 0.8f, 0.88f);
    auto gear = [](Vector2 q) {
        const Vector2 d = q - Vector2(150, 128);
        const float a = std::atan2(d.y, d.x);
        // The cosine of eight times the angle is positive in eight sectors of 22.5 degrees; there
        // the radius is 40, the teeth, and between them 34.
        return glm::length(d) - (34 + 6 * (std::cos(a * 8) > 0 ? 1.f : 0.f));
    };
    Inked(p, gear, Shade(steel, 0.8f), 3);
    p.Fill([](Vector2 q) { return Circle(q, {150, 128}, 12); }, kInk);
    Inked(
        p,
        [](Vector2 q) {
            return Segment(q, {84, 96}, {150, 172}, 12);
        },
        Color(0.62f, 0.4f, 0.22f), 3);
    Inked(
        p,
        [](Vector2 q) {
            const Vector2 d = q - Vector2(146, 176);
            const float c = std::cos(0.85f), s = std::sin(0.85f);
            return RoundBox(Vector2(d.x * c + d.y * s, -d.x * s + d.y * c), {0, 0}, {34, 16}, 4);
        },
        steel, 3);
}

void Wheel(Painter& p) {
    Inked(
        p, [](Vector2 q) { return Circle(q, kFace, 52); }, kWhite, 4);
    p.Fill([](Vector2 q) { return Circle(q, kFace, 46); },
           [](Vector2 q) {
               // Maps the direction to 0..1 and rounds it down to eighths, so each sector has one
               // flat hue. Straight up gives 0.25 + 0.5 = 0.75, the sixth eighth, and so a hue of
               // 0.75.
               const Vector2 d = q - kFace;
               const float a = std::atan2(d.y, d.x) / (2 * eng::math::kPi) + 0.5f;
               return Hue(std::floor(a * 8) / 8, 0.55f, 1);
           });
    // The spokes stand at multiples of 45 degrees, right on the borders between the hues, and end
    // at the edge of the coloured disc. The hub, painted afterwards, covers the point where they
    // meet.
    for (int i = 0; i < 8; ++i) {
        const float a = eng::math::kPi * static_cast<float>(i) / 4;
        const Vector2 e = kFace + Vector2(std::cos(a), std::sin(a)) * 46.f;
        p.Fill([e](Vector2 q) { return Segment(q, kFace, e, 3); }, kWhite);
    }
    Inked(
        p, [](Vector2 q) { return Circle(q, kFace, 10); }, kGold, 3);
    // The pointer's tip at y = 184 reaches four pixels into the coloured disc, whose top is at
    // 188.
    Inked(
        p,
        [](Vector2 q) {
            return Polygon(q, {{118, 202}, {138, 202}, {128, 184}});
        },
        kRed, 3);
}

void SlapHand(Painter& p) {
    // The cuff goes first, so the palm, which starts at y = 114, covers its upper edge at 120.
    Inked(
        p,
        [](Vector2 q) {
            return RoundBox(q, {128, 104}, {44, 16}, 5);
        },
        Color(0.3f, 0.55f, 0.95f), 3);
    const Color skin(1, 0.82f, 0.62f);
    // Palm, fingers and thumb are joined into one distance, so Inked draws a single border around
    // the whole hand instead of lines across the palm.
    auto hand = [](Vector2 q) {
        float d = RoundBox(q, {128, 140}, {30, 26}, 14);
        for (int i = 0; i < 4; ++i) {
            const float x = 106 + 14.5f * i;
            // Fingers are 13 pixels wide and 14.5 apart, which leaves gaps of 1.5 that the ink rim
            // fills as dark lines. The middle two stand six pixels higher.
            d = std::min(d, RoundBox(q, {x, 176 + (i == 1 || i == 2 ? 6.f : 0.f)}, {6.5f, 24}, 6.5f));
        }
        return std::min(d, Segment(q, {98, 136}, {78, 160}, 14));
    };
    Inked(p, hand, skin, 4);
    for (float x : {150.f, 170.f, 186.f})
        p.Fill(
            [x](Vector2 q) {
                // Each slap line starts half as far up as it has moved right: x = 170 starts at y
                // = 130, and 186 at 138.
                return Segment(q, {x, 120 + (x - 150) / 2}, {x + 10, 132 + (x - 150) / 2}, 5);
            },
            kWhite);
}

void Diamond(Painter& p) {
    // The eight beams all start at the centre, where the gem painted next covers their crowded
    // inner ends. The 0.4 added to the angle keeps them off the level and upright directions.
    for (int i = 0; i < 8; ++i) {
        const float a = eng::math::kPi * static_cast<float>(i) / 4 + 0.4f;
        const Vector2 e = kFace + Vector2(std::cos(a), std::sin(a)) * 62.f;
        p.Fill([e](Vector2 q) { return Segment(q, kFace, e, 6); }, Color(1, 1, 0.8f, 0.55f));
    }
    const std::vector<Vector2> gem = {{92, 160}, {108, 182}, {148, 182}, {164, 160}, {128, 104}};
    Inked(
        p, [&](Vector2 q) { return Polygon(q, gem); },
        Vertical(Color(0.35f, 0.5f, 1), Color(0.7f, 0.95f, 1), 190));
    // The translucent triangle darkens the gem below y = 160, its widest line, and so separates
    // the lower part from the crown.
    p.Fill(
        [](Vector2 q) {
            return Polygon(q, {{92, 160}, {164, 160}, {128, 104}});
        },
        Color(0.3f, 0.4f, 0.95f, 0.55f));
    p.Fill([](Vector2 q) { return Polygon(q, {{108, 182}, {118, 160}, {100, 160}}); }, Color(1, 1, 1, 0.6f));
}

}  // namespace cr::badge_art
