// The first half of the badges' emblems: the sprout, the trophy, the boss and sword, the chest, the cards
// and the coin stack.
#include <algorithm>
#include <cmath>

#include "shell/art/badge_emblems.h"

namespace cr::badge_art {

using eng::Color;
using eng::Vector2;
using namespace eng::shapes;

// Subtracting `rim` from the distance moves the shape's edge outwards by that many pixels. The
// shape itself then covers the middle of the ink, which leaves only a dark border. With several
// parts, a later part's border also falls on the earlier ones and sets them apart.
void Inked(Painter& p, const eng::Sdf& sdf, const eng::ColorAt& shade, float rim) {
    p.Fill([&](Vector2 q) { return sdf(q) - rim; }, kInk);
    p.Fill(sdf, shade);
}

// Wraps the plain colour in a function that gives it for any point, then leaves the work to the
// other overload.
void Inked(Painter& p, const eng::Sdf& sdf, Color c, float rim) {
    Inked(
        p, sdf, [c](Vector2) { return c; }, rim);
}

// The stem goes first, so that the leaves and the soil cover its ends.
void Sprout(Painter& p) {
    const Color leaf(0.45f, 0.85f, 0.3f);
    Inked(
        p,
        [](Vector2 q) {
            return Segment(q, {128, 96}, {128, 150}, 10);
        },
        Color(0.3f, 0.6f, 0.2f));
    Inked(
        p,
        [](Vector2 q) {
            // A leaf is the overlap of two circles of radius 30 whose centres lie about 34 apart,
            // which makes a lens about 26 pixels wide with two sharp tips. The other leaf is its
            // mirror image about x = 128.
            return std::max(Circle(q, {104, 170}, 30), Circle(q, {128, 146}, 30));
        },
        leaf);
    Inked(
        p,
        [](Vector2 q) {
            return std::max(Circle(q, {152, 170}, 30), Circle(q, {128, 146}, 30));
        },
        Shade(leaf, 0.85f));
    Inked(
        p,
        [](Vector2 q) {
            return RoundBox(q, {128, 94}, {34, 12}, 10);
        },
        Color(0.62f, 0.4f, 0.22f));
}

void Trophy(Painter& p) {
    const auto gold = Vertical(Shade(kGold, 0.75f), Color(1, 0.95f, 0.6f), 200);
    // The handles are whole rings; the bowl is painted over their inner halves, so they seem to
    // grow out of its sides.
    Inked(
        p,
        [](Vector2 q) {
            return Ring(q, {96, 164}, 16, 8);
        },
        kGold);
    Inked(
        p,
        [](Vector2 q) {
            return Ring(q, {160, 164}, 16, 8);
        },
        kGold);
    Inked(
        p,
        [](Vector2 q) {
            // The second term is positive above y = 188, which cuts the circle off flat there: the
            // bowl runs from 136 to 188 instead of up to 216.
            return std::max(Circle(q, {128, 176}, 40), q.y - 188);
        },
        gold);
    Inked(
        p,
        [](Vector2 q) {
            return RoundBox(q, {128, 120}, {8, 20}, 3);
        },
        gold);
    Inked(
        p,
        [](Vector2 q) {
            return RoundBox(q, {128, 96}, {30, 8}, 4);
        },
        Color(0.55f, 0.32f, 0.2f));
    p.Fill([](Vector2 q) { return Polygon(q, Star({128, 166}, 16, 7, 5)); }, kWhite);
}

void BossSword(Painter& p) {
    const Color horn(0.95f, 0.9f, 0.8f);
    // The horns come before the head. Their roots lie about 43 pixels from its centre, just past
    // its radius of 42, and the head's ink rim closes over them.
    Inked(
        p,
        [](Vector2 q) {
            return Polygon(q, {{90, 170}, {104, 186}, {78, 206}});
        },
        horn);
    Inked(
        p,
        [](Vector2 q) {
            return Polygon(q, {{166, 170}, {152, 186}, {178, 206}});
        },
        horn);
    Inked(
        p,
        [](Vector2 q) {
            return Circle(q, {128, 150}, 42);
        },
        Vertical(Color(0.5f, 0.2f, 0.6f), Color(0.75f, 0.4f, 0.9f), 200));
    p.Fill([](Vector2 q) { return Circle(q, {112, 158}, 9); }, kWhite);
    p.Fill([](Vector2 q) { return Circle(q, {144, 158}, 9); }, kWhite);
    // Both pupils sit one pixel right of and below the middle of their eyes, so the two eyes look
    // the same way.
    p.Fill([](Vector2 q) { return Circle(q, {113, 157}, 4); }, kDark);
    p.Fill([](Vector2 q) { return Circle(q, {145, 157}, 4); }, kDark);
    // The sword across the boss, blade up to the right.
    Inked(
        p,
        [](Vector2 q) {
            return Segment(q, {92, 96}, {186, 196}, 12);
        },
        Color(0.85f, 0.9f, 0.98f), 3);
    Inked(
        p,
        [](Vector2 q) {
            return Segment(q, {88, 120}, {118, 90}, 10);
        },
        kGold, 3);
    // The grip is painted last, over the lower end of the blade.
    Inked(
        p,
        [](Vector2 q) {
            return Segment(q, {78, 82}, {96, 100}, 10);
        },
        Color(0.55f, 0.32f, 0.2f), 3);
}

void Chest(Painter& p) {
    const Color wood(0.78f, 0.45f, 0.2f);
    Inked(
        p,
        [](Vector2 q) {
            return RoundBox(q, {128, 126}, {56, 32}, 6);
        },
        wood);
    Inked(
        p,
        [](Vector2 q) {
            // The second term is positive below y = 152, so the rounded box loses its lower part
            // and becomes a lid with a flat underside. The body reaches up to 158, so no gap opens
            // between the two.
            return std::max(RoundBox(q, {128, 170}, {56, 30}, 26), 152 - q.y);
        },
        Mix(wood, kWhite, 0.15f));
    // The gold band spans y = 144 to 156 and hides the joint at 152; it stands out two pixels on
    // each side of the chest.
    p.Fill([](Vector2 q) { return RoundBox(q, {128, 150}, {58, 6}, 2); }, kGold);
    p.Fill([](Vector2 q) { return RoundBox(q, {96, 148}, {6, 52}, 2); }, Shade(kGold, 0.85f));
    p.Fill([](Vector2 q) { return RoundBox(q, {160, 148}, {6, 52}, 2); }, Shade(kGold, 0.85f));
    Inked(
        p,
        [](Vector2 q) {
            return RoundBox(q, {128, 146}, {12, 14}, 3);
        },
        kGold, 3);
    p.Fill([](Vector2 q) { return Circle(q, {128, 148}, 4); }, kDark);
}

void Cards(Painter& p) {
    const Color colors[] = {Color(0.35f, 0.75f, 0.45f), Color(0.3f, 0.55f, 0.95f),
                            Color(0.95f, 0.45f, 0.35f)};
    for (int i = 0; i < 3; ++i) {
        const float a = (static_cast<float>(i) - 1) * 0.35f;
        // The centres come out at (98, 134), (128, 140) and (158, 134): the middle card stands six
        // pixels higher, and each card overlaps the one before it.
        const Vector2 c(128 + (static_cast<float>(i) - 1) * 30,
                        140 - std::abs(static_cast<float>(i) - 1) * 6);
        auto card = [a, c](Vector2 q) {
            Vector2 d = q - c;
            // Turns the point by -a into the card's own frame, where an upright box can be tested.
            // Turning keeps lengths, so the result is still a distance in pixels, and the rim and
            // the inset below keep their width.
            Vector2 r(d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a));
            return RoundBox(r, {0, 0}, {26, 38}, 6);
        };
        Inked(p, card, kWhite, 3);
        // Adding 6 shrinks the card, which leaves a white border six pixels wide around the
        // colour.
        p.Fill([&](Vector2 q) { return card(q) + 6; }, colors[i]);
        p.Fill([&](Vector2 q) { return Polygon(q, Star(c, 12, 5, 4, -a)); }, Color(1, 1, 1, 0.85f));
    }
}

void CoinStack(Painter& p) {
    for (int i = 0; i < 4; ++i) {
        // The coins are 20 pixels tall but only 18 apart, at y = 98, 116, 134 and 152, so each one
        // covers the top of the coin below and its ink rim draws the line between them.
        const float y = 98 + 18.f * i;
        Inked(
            p,
            [y](Vector2 q) {
                return RoundBox(q, {112, y}, {40, 10}, 9);
            },
            Shade(kGold, 0.85f), 3);
    }
    // Painted after the stack because it overlaps it: this coin starts at x = 120, while the stack
    // reaches 152.
    Inked(
        p,
        [](Vector2 q) {
            return Circle(q, {154, 150}, 34);
        },
        Vertical(Shade(kGold, 0.8f), Color(1, 0.92f, 0.5f), 200));
    p.Fill([](Vector2 q) { return Ring(q, {154, 150}, 24, 4); }, Shade(kGold, 0.7f));
    p.Fill([](Vector2 q) { return Polygon(q, Star({154, 150}, 15, 7, 5)); }, Color(1, 0.97f, 0.8f));
}

}  // namespace cr::badge_art
