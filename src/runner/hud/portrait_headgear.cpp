/*
 * Paints each character's headgear over a finished portrait head, picking the painter by the
 * look's name. Shapes are distance functions, negative inside: std::min joins two of them,
 * std::max keeps their overlap, and a minus sign turns one inside out. Painters work from back to
 * front, so a later fill hides the roots of whatever was painted before it.
 */
#include "runner/hud/portrait_headgear.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_shapes.h"

namespace cr {

namespace {

using eng::Color;
using eng::Vector2;
using namespace eng::shapes;
using Shape = std::function<float(Vector2)>;
using Painter = eng::SpriteCanvas;

// The head's centre as PaintHeadgear promises it; moving the portrait's head means moving this and
// the coordinates written out in the painters.
const Vector2 kHead(64, 72);

// A shape with the portrait's outline around it.
void Outlined(Painter& p, const Shape& s, Color c, Color outline) {
    // Taking 3 off the distance pushes the edge out by 3, so a circle of radius 32 is first filled
    // to 35. The second fill covers all but that rim, which is why the order matters.
    p.Fill([&](Vector2 q) { return s(q) - 3; }, outline);
    p.Fill(s, c);
}

// The part of a round head above `y`, grown by `grow`: caps, domes and helmets.
Shape Dome(float y, float grow = 2) {
    // `y - q.y` is negative above the cut, so the maximum keeps only the upper part. Dome(84) has
    // radius 32 around y = 74 and thus runs from 84 up to 106.
    return [y, grow](Vector2 q) { return std::max(Circle(q, {64, 74}, 30 + grow), y - q.y); };
}

Shape Beard(float r) {
    // The mirror case of Dome: only what lies below y = 60 stays, so Beard(17) reaches from 60
    // down to 35.
    return [r](Vector2 q) { return std::max(Circle(q, {64, 52}, r), q.y - 60); };
}

void Default(Painter& p, Color o) {
    const Color cap(0.9f, 0.2f, 0.22f);
    Outlined(
        p,
        [](Vector2 q) {
            // Joining dome and peak before outlining gives them one common rim, with no line where
            // they meet.
            return std::min(Dome(84)(q), RoundBox(q, {86, 85}, {22, 5}, 4));
        },
        cap, o);
    p.Fill([](Vector2 q) { return Circle(q, {64, 106}, 4); }, Color::White());
}

void Ninja(Painter& p, Color o) {
    const Color cloth(0.16f, 0.17f, 0.24f), band(0.88f, 0.16f, 0.2f);
    // The hood leaves a band for the eyes.
    p.Fill(
        [](Vector2 q) {
            // The negated box cuts the eye slot out of a hood one unit larger than the head.
            return std::max(Circle(q, kHead, 31), -RoundBox(q, {64, 68}, {23, 8}, 5));
        },
        cloth);
    // Clipped to the hood's own circle, so the band's ends follow its curve instead of sticking
    // out.
    p.Fill([](Vector2 q) { return std::max(RoundBox(q, {64, 88}, {32, 4}, 2), Circle(q, kHead, 31)); }, band);
    p.Fill(
        [](Vector2 q) {
            // Both tails start from the same point at the band's height and read as a knot.
            return std::min(Segment(q, {92, 88}, {106, 78}, 3), Segment(q, {92, 88}, {104, 94}, 3));
        },
        band);
    (void)o;
}

void Pirate(Painter& p, Color o) {
    Outlined(
        p,
        [](Vector2 q) {
            // The middle of the top edge sits at 106, below the corners at 114, which gives the
            // hat its dip.
            return Polygon(q, {{20, 88}, {108, 88}, {92, 114}, {64, 106}, {36, 114}});
        },
        Color(0.12f, 0.11f, 0.13f), o);
    p.Fill([](Vector2 q) { return Circle(q, {64, 98}, 5); }, Color::White());
}

void Knight(Painter& p, Color o) {
    Outlined(
        p,
        [](Vector2 q) {
            // Painted before the helmet, whose top is at 104, so the plume's foot at y = 100
            // disappears behind it.
            return Segment(q, {64, 100}, {78, 118}, 6);
        },
        Color(0.9f, 0.18f, 0.2f), o);
    // Radius 32 covers the whole head of 30, face included; the two dark bars below then stand in
    // for the visor.
    Outlined(
        p, [](Vector2 q) { return Circle(q, kHead, 32); }, Color(0.72f, 0.75f, 0.8f), o);
    p.Fill([](Vector2 q) { return RoundBox(q, {64, 70}, {22, 4}, 2); }, Color(0.2f, 0.22f, 0.28f));
    p.Fill([](Vector2 q) { return RoundBox(q, {64, 56}, {2, 10}, 1); }, Color(0.2f, 0.22f, 0.28f));
}

void Cowboy(Painter& p, Color o) {
    const Color hat(0.72f, 0.5f, 0.28f);
    Outlined(
        p,
        [](Vector2 q) {
            return std::min(RoundBox(q, {64, 89}, {46, 4}, 4), RoundBox(q, {64, 101}, {22, 13}, 8));
        },
        hat, o);
    p.Fill([](Vector2 q) { return RoundBox(q, {64, 93}, {22, 3}, 1); }, Color(0.35f, 0.2f, 0.12f));
}

void Samurai(Painter& p, Color o) {
    const Color gold(1, 0.78f, 0.22f);
    Outlined(
        p,
        [](Vector2 q) {
            // The crest goes first because its foot at (64, 100) must vanish under the dome, which
            // reaches 107.
            return std::min(Segment(q, {64, 100}, {44, 122}, 4), Segment(q, {64, 100}, {84, 122}, 4));
        },
        gold, o);
    Outlined(p, Dome(82, 3), Color(0.72f, 0.12f, 0.14f), o);
    p.Fill([](Vector2 q) { return Circle(q, {64, 98}, 5); }, gold);
}

void Astronaut(Painter& p, Color) {
    // An alpha of 0.25 lets the face show through the glass; the ring then marks the edge in place
    // of an outline.
    p.Fill([](Vector2 q) { return Circle(q, kHead, 36); }, Color(0.7f, 0.9f, 1, 0.25f));
    p.Fill([](Vector2 q) { return Ring(q, kHead, 36, 3); }, Color(0.85f, 0.95f, 1));
    p.Fill([](Vector2 q) { return RoundBox(q, {48, 92}, {4, 7}, 4); }, Color(1, 1, 1, 0.85f));
}

void Wizard(Painter& p, Color o) {
    const Color robe(0.48f, 0.26f, 0.78f);
    Outlined(p, Beard(17), Color(0.95f, 0.95f, 0.97f), o);
    Outlined(
        p,
        [](Vector2 q) {
            // The tip at x = 74 is off the centre line of 64, so the hat leans to one side.
            return std::min(Polygon(q, {{32, 90}, {96, 90}, {74, 126}}), RoundBox(q, {64, 90}, {42, 4}, 4));
        },
        robe, o);
    p.Fill([](Vector2 q) { return Polygon(q, Star({68, 104}, 7, 3, 5)); }, Color(1, 0.86f, 0.3f));
}

void Viking(Painter& p, Color o) {
    const Color horn(0.96f, 0.92f, 0.8f);
    Outlined(p, Beard(17), Color(0.93f, 0.46f, 0.16f), o);
    Outlined(
        p,
        [](Vector2 q) {
            return Polygon(q, {{36, 90}, {18, 116}, {44, 96}});
        },
        horn, o);
    Outlined(
        p,
        [](Vector2 q) {
            return Polygon(q, {{92, 90}, {110, 116}, {84, 96}});
        },
        horn, o);
    // The helmet comes last to cover the horn roots: (36, 90) is about 32 from the dome's centre,
    // just inside its radius of 33.
    Outlined(p, Dome(82, 3), Color(0.62f, 0.64f, 0.68f), o);
}

void Robot(Painter& p, Color o) {
    const Color glow(0.3f, 1, 0.95f);
    Outlined(
        p,
        [](Vector2 q) {
            return Segment(q, {64, 100}, {64, 110}, 3);
        },
        Color(0.55f, 0.6f, 0.66f), o);
    Outlined(
        p,
        [](Vector2 q) {
            // Painted after the rod, since the ball's lower edge at 109 has to overlap the rod's
            // end at 110.
            return Circle(q, {64, 114}, 5);
        },
        Color(1, 0.25f, 0.3f), o);
    p.Fill([](Vector2 q) { return RoundBox(q, {64, 68}, {21, 13}, 3); }, Color(0.1f, 0.14f, 0.2f));
    // The eyes sit 9 either side of the head's centre line at x = 64.
    for (float x : {55.f, 73.f}) p.Fill([x](Vector2 q) { return RoundBox(q, {x, 71}, {3, 4}, 1); }, glow);
    p.Fill([](Vector2 q) { return RoundBox(q, {64, 61}, {7, 1.5f}, 1); }, glow);
}

void King(Painter& p, Color o) {
    Outlined(p, Beard(15), Color(0.5f, 0.32f, 0.18f), o);
    Outlined(
        p,
        [](Vector2 q) {
            // Four points at x = 40, 56, 72 and 88 with valleys at 103 between them, symmetric
            // about x = 64; the outer two are slightly lower.
            return Polygon(q, {{40, 92},
                               {88, 92},
                               {88, 114},
                               {80, 103},
                               {72, 116},
                               {64, 103},
                               {56, 116},
                               {48, 103},
                               {40, 114}});
        },
        Color(1, 0.8f, 0.2f), o);
    p.Fill([](Vector2 q) { return Circle(q, {64, 98}, 3.5f); }, Color(0.25f, 0.55f, 1));
}

}  // namespace

// Names are matched exactly, case included, and each occurs once in the table, so at most one
// painter runs. A new outfit needs its own row here.
void PaintHeadgear(Painter& p, const CharacterLook& look, Color outline) {
    static constexpr std::pair<std::string_view, void (*)(Painter&, Color)> kHeadgear[] = {
        {"Default", Default},     {"Ninja", Ninja},   {"Pirate", Pirate},
        {"Knight", Knight},       {"Cowboy", Cowboy}, {"Samurai", Samurai},
        {"Astronaut", Astronaut}, {"Wizard", Wizard}, {"Viking", Viking},
        {"Robot", Robot},         {"King", King}};
    for (const auto& [name, paint] : kHeadgear)
        if (look.name == name) paint(p, outline);
}

}  // namespace cr
