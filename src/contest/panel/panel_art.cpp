#include "contest/panel/panel_art.h"

#include <cmath>
#include <string>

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

struct Look {
    Color backdrop, hair, shirt;
    bool longHair, glasses;
};

// 小李, 小刘, 小美, 小张.
const Look kLooks[] = {{{0.55f, 0.8f, 1.f}, {0.2f, 0.14f, 0.1f}, {0.25f, 0.6f, 0.95f}, false, false},
                       {{1.f, 0.75f, 0.45f}, {0.55f, 0.25f, 0.1f}, {0.9f, 0.35f, 0.25f}, false, false},
                       {{1.f, 0.7f, 0.85f}, {0.3f, 0.15f, 0.2f}, {0.95f, 0.45f, 0.7f}, true, false},
                       {{0.7f, 0.65f, 1.f}, {0.1f, 0.1f, 0.14f}, {0.4f, 0.3f, 0.8f}, false, true}};

std::unique_ptr<SpriteImage> Portrait(int index) {
    const Look& k = kLooks[index];
    eng::SpriteCanvas p(256, 256);
    const Vector2 c(128, 128), face(128, 140);
    const Color skin(1.f, 0.86f, 0.72f);
    p.Fill([&](Vector2 q) { return Circle(q, c, 126); }, Vertical(Shade(k.backdrop, 0.8f), k.backdrop, 256));
    p.Fill(
        [&](Vector2 q) {
            return std::max(Circle(q, c, 126), RoundBox(q, {128, 20}, {90, 60}, 40));
        },
        k.shirt);
    if (k.longHair) p.Fill([&](Vector2 q) { return RoundBox(q, {128, 120}, {78, 80}, 50); }, k.hair);
    p.Fill([&](Vector2 q) { return Circle(q, face, 66); }, skin);
    // Hair on top of the head, cut off above the brows.
    p.Fill([&](Vector2 q) { return std::max(Circle(q, {128, 158}, 70), 172 - q.y); }, k.hair);
    for (float x : {104.f, 152.f}) {
        p.Fill([&](Vector2 q) { return Circle(q, {x, 140}, 8); }, Color(0.15f, 0.1f, 0.1f));
        p.Fill([&](Vector2 q) { return Circle(q, {x + 2.5f, 143}, 2.5f); }, Color(1, 1, 1));
        p.Fill(
            [&](Vector2 q) {
                return Circle(q, {x + (x < 128 ? -10.f : 10.f), 118}, 9);
            },
            Color(1, 0.55f, 0.55f, 0.45f));
        if (k.glasses)
            p.Fill([&](Vector2 q) { return Ring(q, {x, 140}, 17, 3.5f); }, Color(0.15f, 0.15f, 0.2f));
    }
    if (k.glasses)
        p.Fill(
            [&](Vector2 q) {
                return Segment(q, {121, 142}, {135, 142}, 2.5f);
            },
            Color(0.15f, 0.15f, 0.2f));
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
    p.Fill([&](Vector2 q) { return RoundBox(q, {280, 88}, {240, 52}, 20); }, Mix(main, Color(1, 1, 1), 0.1f));
    if (eng::TextRenderer* f = font())
        eng::WriteText(p, *f, win ? "胜利" : tie ? "平局" : "失败", {60, 44}, {440, 90}, 80, Color(1, 1, 1));
    return p.Finish();
}

}  // namespace

void RegisterContestPanelArt(eng::Context& ctx) {
    auto& painters = ctx.Service<eng::SpritePainters>();
    painters.Register("Opponent", {[](std::string_view name, const Font&) -> std::unique_ptr<SpriteImage> {
                                       if (name.size() != 1 || name[0] < '1' || name[0] > '4') return nullptr;
                                       return Portrait(name[0] - '1');
                                   },
                                   nullptr});
    painters.Register(
        "Result",
        {[](std::string_view name, const Font& font) { return Emblem(std::string(name), font); }, nullptr});
}

}  // namespace cr
