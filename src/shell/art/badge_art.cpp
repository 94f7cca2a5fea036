/*
 * Paints badge pictures on demand: the registered painter looks the name up in a table, draws a
 * medal in the row's outline and colour, then calls the row's emblem function on the same canvas.
 * The medal is one outline function filled several times at different sizes, from the ink rim
 * inwards, so a new outline needs only a new case there. Nothing is kept between calls.
 */
#include "shell/art/badge_art.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/core/context.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"
#include "shell/art/badge_emblems.h"

namespace cr {

namespace {

using namespace badge_art;
using eng::Color;
using eng::Vector2;
using namespace eng::shapes;

enum class Rim { Round, Shield, Hexagon, Scallop };

struct Look {
    std::string_view name;
    Rim rim;
    Color color;
    void (*emblem)(Painter&);
};

// Rows are found by name, so their order is free. Each row needs an emblem, since BadgePicture
// calls the pointer without a test.
constexpr Look kLooks[] = {
    {"Newcomer", Rim::Round, {0.3f, 0.72f, 0.35f}, Sprout},
    {"FirstWin", Rim::Scallop, {0.98f, 0.68f, 0.16f}, Trophy},
    {"BossHunter", Rim::Shield, {0.85f, 0.25f, 0.3f}, BossSword},
    {"ChestMaster", Rim::Hexagon, {0.72f, 0.45f, 0.25f}, Chest},
    {"Collector", Rim::Round, {0.27f, 0.55f, 0.95f}, Cards},
    {"Rich", Rim::Hexagon, {0.95f, 0.78f, 0.2f}, CoinStack},
    {"Perfect", Rim::Scallop, {0.62f, 0.36f, 0.9f}, ThreeStars},
    {"Runner", Rim::Shield, {0.2f, 0.7f, 0.85f}, WingedShoe},
    {"Craftsman", Rim::Hexagon, {0.45f, 0.52f, 0.62f}, Hammer},
    {"LuckyWheel", Rim::Round, {0.95f, 0.45f, 0.65f}, Wheel},
    {"Champion", Rim::Shield, {0.98f, 0.55f, 0.15f}, SlapHand},
    {"Legend", Rim::Scallop, {0.5f, 0.3f, 0.85f}, Diamond},
};

// Gives n points evenly spaced on a circle of radius r around the medal's centre, starting at the
// angle `turn`: with 6, 96 and a quarter circle, the first corner is (128, 238), straight up.
std::vector<Vector2> Corners(int n, float r, float turn) {
    std::vector<Vector2> v;
    for (int i = 0; i < n; ++i) {
        const float a = turn + 2 * eng::math::kPi * static_cast<float>(i) / static_cast<float>(n);
        v.push_back(kFace + Vector2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}

// The medal's outline grown by `grow` pixels.
float Outline(Rim rim, Vector2 q, float grow) {
    switch (rim) {
        case Rim::Shield:
            return Polygon(q, {{44, 214}, {212, 214}, {212, 138}, {128, 52}, {44, 138}}) - grow;
        case Rim::Hexagon:
            return Polygon(q, Corners(6, 96, eng::math::kPi / 2)) - grow;
        case Rim::Scallop: {
            const Vector2 d = q - kFace;
            // The radius swings twelve times around the edge between 84 and 96. Straight right the
            // cosine is 1, so the edge lies 96 from the centre, or 101 with a `grow` of 5.
            return glm::length(d) - 90 - 6 * std::cos(std::atan2(d.y, d.x) * 12) - grow;
        }
        default:
            return Circle(q, kFace, 90) - grow;
    }
}

// Must come before the medal: the tails start at y = 110, well inside it, and the medal's fill
// hides those square tops.
void Ribbons(Painter& p, Color c) {
    for (float side : {-1.f, 1.f}) {
        const std::vector<Vector2> tail = {{128 + side * 12, 110},
                                           {128 + side * 56, 110},
                                           {128 + side * 74, 6},
                                           {128 + side * 52, 22},
                                           {128 + side * 30, 4}};
        Inked(
            p, [&](Vector2 q) { return Polygon(q, tail); }, Shade(c, side < 0 ? 0.75f : 0.65f), 3);
    }
}

void Medal(Painter& p, Rim rim, Color c) {
    Ribbons(p, c);
    p.Fill([rim](Vector2 q) { return Outline(rim, q, 5); }, kInk);
    p.Fill([rim](Vector2 q) { return Outline(rim, q, 0); },
           Vertical(Shade(c, 0.7f), Mix(c, kWhite, 0.35f), 240));
    // A negative `grow` shrinks the outline, so a coloured band 14 pixels wide stays visible
    // around the pale face.
    p.Fill([rim](Vector2 q) { return Outline(rim, q, -14); },
           Vertical(Mix(c, kWhite, 0.55f), Mix(c, kWhite, 0.85f), 240));
    // A soft shine across the top of the face.
    p.Fill(
        [rim](Vector2 q) {
            // The overlap of the shrunken outline and a circle up and to the left keeps the shine
            // inside the face for each rim shape.
            return std::max(Outline(rim, q, -20), Circle(q, {96, 236}, 70));
        },
        Color(1, 1, 1, 0.35f));
}

std::unique_ptr<eng::SpriteImage> BadgePicture(std::string_view name) {
    Painter p(256, 256);
    // Handled ahead of the table because the locked medal has no emblem, just a translucent disc
    // in its place.
    if (name == "Locked") {
        const Color grey(0.55f, 0.56f, 0.62f);
        Medal(p, Rim::Round, grey);
        p.Fill([](Vector2 q) { return Circle(q, kFace, 46); }, Color(0.4f, 0.41f, 0.47f, 0.6f));
        return p.Finish();
    }
    auto it =
        std::find_if(std::begin(kLooks), std::end(kLooks), [&](const Look& l) { return l.name == name; });
    // An unknown name gives null, not a blank medal.
    if (it == std::end(kLooks)) return nullptr;
    Medal(p, it->rim, it->color);
    it->emblem(p);
    return p.Finish();
}

}  // namespace

void RegisterBadgeArt(eng::Context& ctx) {
    // The text renderer passed to the painter is ignored, as no badge contains text.
    ctx.Service<eng::SpritePainters>().Register(
        "Badges",
        {[](std::string_view name, const std::function<eng::TextRenderer*()>&) { return BadgePicture(name); },
         {}});
}

}  // namespace cr
