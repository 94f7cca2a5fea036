/*
 * Paints the contest's portraits and outcome emblems in code and registers them with the sprite
 * painters under "Opponent" and "Result". Each picture is a stack of fills on one canvas, so the
 * order of the calls is the layering: a later fill covers an earlier one. A shape is a function of
 * the point that is negative inside, so std::max of two shapes keeps only their overlap; y grows
 * upward. A name outside the known set yields null instead of a picture.
 */
#include "contest/panel/panel_art.h"

#include <cmath>
#include <string>

#include "contest/contest_art.h"
#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"
#include "platform/render/sprite_shapes.h"

namespace cr {

namespace {

using eng::Color;
using eng::SpriteImage;
using eng::Vector2;
using namespace eng::shapes;
using Font = std::function<eng::TextRenderer*()>;

// Backdrops of the four portraits: 小李, 小刘, 小美, 小张.
const Color kBackdrops[] = {
    {0.55f, 0.85f, 0.7f}, {1.f, 0.75f, 0.45f}, {1.f, 0.78f, 0.88f}, {0.72f, 0.68f, 1.f}};
const Color kInk{0.15f, 0.1f, 0.1f}, kGold{1, 0.82f, 0.3f}, kRed{0.88f, 0.18f, 0.2f};

// Each opponent as the table shows them, in their colours and with their mark: 小李's backwards yellow
// cap, 小刘's sunglasses and gold chain, 小美's buns and bow, 小张's headband, moustache and medal.
std::unique_ptr<SpriteImage> Portrait(int tier) {
    const CharacterLook look = contest::OpponentLook(tier);
    eng::SpriteCanvas p(256, 256);
    const Vector2 c(128, 128), face(128, 140);
    // Needs a tier of 1 to 4; the "Opponent" painter checks the name before calling.
    const Color back = kBackdrops[tier - 1];
    p.Fill([&](Vector2 q) { return Circle(q, c, 126); }, Vertical(Shade(back, 0.8f), back, 256));
    // Shoulders in the shirt's colour, inside the round frame.
    p.Fill(
        [&](Vector2 q) {
            return std::max(Circle(q, c, 126), RoundBox(q, {128, 20}, {92, 62}, 40));
        },
        look.shirt);
    // The buns go in before the face and hair so that they sit behind the head.
    if (tier == 3)
        for (float x : {62.f, 194.f}) p.Fill([&](Vector2 q) { return Circle(q, {x, 200}, 26); }, look.hair);
    p.Fill([&](Vector2 q) { return Circle(q, face, 66); }, look.skin);
    const Color top = tier == 1 ? kGold : look.hair;  // 小李's cap covers his hair
    // 172 - q.y is negative above y = 172, so only the slice of the circle from 172 up to 228 is
    // filled; it covers the top of the face, which ends at 206.
    p.Fill([&](Vector2 q) { return std::max(Circle(q, {128, 158}, 70), 172 - q.y); }, top);
    if (tier == 1) p.Fill([&](Vector2 q) { return RoundBox(q, {70, 176}, {34, 9}, 8); }, Shade(kGold, 0.85f));
    if (tier == 4) p.Fill([&](Vector2 q) { return RoundBox(q, {128, 170}, {70, 9}, 4); }, kRed);
    if (tier == 3) p.Fill([&](Vector2 q) { return Polygon(q, Star({150, 200}, 20, 9, 4, 0.4f)); }, kRed);
    for (float x : {104.f, 152.f}) {
        // The lenses stand in for eyes and cheeks, so the rest of the loop is skipped.
        if (tier == 2) {
            p.Fill([&](Vector2 q) { return RoundBox(q, {x, 141}, {20, 12}, 5); }, Color(0.08f, 0.08f, 0.1f));
            continue;
        }
        p.Fill([&](Vector2 q) { return Circle(q, {x, 140}, 8); }, kInk);
        p.Fill([&](Vector2 q) { return Circle(q, {x + 2.5f, 143}, 2.5f); }, Color(1, 1, 1));
        p.Fill(
            [&](Vector2 q) {
                // Cheeks sit 10 outward of each eye: x = 94 and 162.
                return Circle(q, {x + (x < 128 ? -10.f : 10.f), 118}, 9);
            },
            Color(1, 0.55f, 0.55f, 0.45f));
    }
    // Bridges the gap between the lenses, which end at x = 124 and start again at 132.
    if (tier == 2)
        p.Fill([&](Vector2 q) { return Segment(q, {120, 145}, {136, 145}, 3); }, Color(0.08f, 0.08f, 0.1f));
    if (tier == 4) {
        p.Fill([&](Vector2 q) { return Segment(q, {112, 114}, {144, 114}, 5); }, look.hair);
        p.Fill([&](Vector2 q) { return Circle(q, {128, 38}, 16); }, kGold);
    }
    // Only the part of the ring below y = 70 is kept, so the chain hangs as an open arc.
    if (tier == 2) p.Fill([&](Vector2 q) { return std::max(Ring(q, {128, 74}, 40, 4), q.y - 70); }, kGold);
    // A confident smile.
    p.Fill(
        [&](Vector2 q) {
            return std::max(Ring(q, {128, 120}, 18, 3), q.y - 114);
        },
        Color(0.6f, 0.25f, 0.2f));
    return p.Finish();
}

std::unique_ptr<SpriteImage> Emblem(const std::string& name, const Font& font) {
    const bool win = name == "Win", tie = name == "Tie";
    if (!win && !tie && name != "Fail") return nullptr;
    const Color main = win   ? Color(1.f, 0.72f, 0.16f)
                       : tie ? Color(0.35f, 0.65f, 0.95f)
                             : Color(0.6f, 0.55f, 0.7f);
    eng::SpriteCanvas p(560, 330);
    // The rays go in first: the disc of radius 112 then hides the middle of the star and leaves
    // only its points, which reach 150.
    if (win)
        p.Fill(
            [&](Vector2 q) {
                return Polygon(q, Star({280, 200}, 150, 110, 14));
            },
            Color(1, 0.92f, 0.5f, 0.8f));
    p.Fill([&](Vector2 q) { return Circle(q, {280, 200}, 112); }, Vertical(Shade(main, 0.8f), main, 330));
    p.Fill([&](Vector2 q) { return Ring(q, {280, 200}, 100, 6); }, Color(1, 1, 1, 0.7f));
    p.Fill([&](Vector2 q) { return Polygon(q, Star({280, 214}, 56, 24, 5)); }, Color(1, 1, 1, 0.95f));
    // The ribbon across the bottom carries the word.
    p.Fill([&](Vector2 q) { return RoundBox(q, {280, 82}, {250, 58}, 22); }, Shade(main, 0.7f));
    // Smaller and 6 higher than the dark box: both end at y = 140, while 12 of the dark one shows
    // below as an edge.
    p.Fill([&](Vector2 q) { return RoundBox(q, {280, 88}, {240, 52}, 20); }, Mix(main, Color(1, 1, 1), 0.1f));
    // Without a text renderer the emblem is still finished, just without its word.
    if (eng::TextRenderer* f = font())
        eng::WriteText(p, *f, win ? "胜利" : tie ? "平局" : "失败", {60, 44}, {440, 90}, 80, Color(1, 1, 1));
    return p.Finish();
}

}  // namespace

void RegisterContestPanelArt(eng::Context& ctx) {
    auto& painters = ctx.Service<eng::SpritePainters>();
    painters.Register("Opponent", {[](std::string_view name, const Font&) -> std::unique_ptr<SpriteImage> {
                                       // Exactly one digit from 1 to 4 passes, which keeps the
                                       // backdrop index within 0 to 3.
                                       if (name.size() != 1 || name[0] < '1' || name[0] > '4') return nullptr;
                                       return Portrait(name[0] - '0');
                                   },
                                   nullptr});
    painters.Register(
        "Result",
        {[](std::string_view name, const Font& font) { return Emblem(std::string(name), font); }, nullptr});
}

}  // namespace cr
