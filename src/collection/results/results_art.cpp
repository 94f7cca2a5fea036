#include "collection/results/results_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/context.h"
#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"
#include "platform/render/sprite_shapes.h"

namespace cr {

namespace {

using eng::Color;
using eng::SpriteCanvas;
using eng::SpriteImage;
using eng::Vector2;
using namespace eng::shapes;

constexpr float kDeg = 3.14159265f / 180.f;

Color SectorColor(int multiplier) {
    return multiplier == 5   ? Color(0.97f, 0.36f, 0.3f)
           : multiplier == 3 ? Color(0.62f, 0.4f, 0.92f)
                             : Color(0.25f, 0.6f, 0.98f);
}

// A ring sector between angles a0 and a1 (degrees) and radii r0 and r1 around c.
float Sector(Vector2 p, Vector2 c, float r0, float r1, float a0, float a1) {
    Vector2 d = p - c;
    float r = glm::length(d);
    float a = std::atan2(d.y, d.x) / kDeg;
    float radial = std::max(r - r1, r0 - r);
    float angular = std::max(a0 - a, a - a1) * kDeg * std::max(r, 1.f);
    return std::max(radial, angular);
}

std::unique_ptr<SpriteImage> Wheel() {
    SpriteCanvas p(512, 280);
    const Vector2 c(256, 24);
    p.Fill([&](Vector2 q) { return Sector(q, c, 0, 250, -2, 182); }, Color(0.36f, 0.16f, 0.5f));
    const float edges[] = {0, 40, 73, 106, 135, 180};
    for (int i = 0; i < 5; ++i) {
        Color col = SectorColor(MultiplierAt((edges[i] + edges[i + 1]) / 2));
        p.Fill([&](Vector2 q) { return Sector(q, c, 40, 226, edges[i] + 0.6f, edges[i + 1] - 0.6f); },
               [&](Vector2 q) {
                   return Mix(Shade(col, 0.8f), Mix(col, kWhite, 0.25f), glm::length(q - c) / 226);
               });
    }
    // Bulbs round the rim.
    for (int i = 0; i <= 12; ++i) {
        float a = 180.f * i / 12 * kDeg;
        Vector2 b = c + Vector2(std::cos(a), std::sin(a)) * 238.f;
        p.FillWithin(
            b - Vector2(10), b + Vector2(10), [&](Vector2 q) { return Circle(q, b, 7); },
            i % 2 ? Color(1, 0.95f, 0.6f) : Color(1, 1, 1));
    }
    return p.Finish();
}

std::unique_ptr<SpriteImage> Needle() {
    SpriteCanvas p(256, 64);
    const Vector2 hub(32, 32);
    auto shape = [&](Vector2 q, float grow) {
        float tip = Polygon(q, {{28, 44}, {248, 32}, {28, 20}}) - grow;
        return std::min(tip, Circle(q, hub, 26 + grow));
    };
    p.Fill([&](Vector2 q) { return shape(q, 4); }, Color(1, 1, 1));
    p.Fill([&](Vector2 q) { return shape(q, 0); },
           Vertical(Color(0.8f, 0.12f, 0.15f), Color(1, 0.4f, 0.3f), 64));
    p.Fill([&](Vector2 q) { return Circle(q, hub, 11); }, kGold);
    return p.Finish();
}

std::unique_ptr<SpriteImage> Rays() {
    SpriteCanvas p(512, 512);
    const Vector2 c(256, 256);
    p.Fill(
        [&](Vector2 q) {
            Vector2 d = q - c;
            float a = std::atan2(d.y, d.x) / kDeg + 180;
            float within = std::abs(std::fmod(a, 22.5f) - 11.25f) - 5.f;
            return std::max(within * kDeg * glm::length(d), glm::length(d) - 252);
        },
        [&](Vector2 q) { return Color(1, 1, 1, std::clamp(1.1f - glm::length(q - c) / 252, 0.f, 1.f)); });
    return p.Finish();
}

std::unique_ptr<SpriteImage> Ribbon() {
    SpriteCanvas p(512, 160);
    // Tails behind, then the band, darker underneath so it reads as folded.
    p.Fill(
        [](Vector2 q) {
            return Polygon(q, {{0, 30}, {90, 30}, {90, 110}, {0, 110}, {30, 70}});
        },
        Color(0.62f, 0.62f, 0.62f));
    p.Fill(
        [](Vector2 q) {
            return Polygon(q, {{512, 30}, {422, 30}, {422, 110}, {512, 110}, {482, 70}});
        },
        Color(0.62f, 0.62f, 0.62f));
    p.Fill([](Vector2 q) { return Polygon(q, {{60, 30}, {90, 10}, {90, 30}}); }, Color(0.4f, 0.4f, 0.4f));
    p.Fill([](Vector2 q) { return Polygon(q, {{452, 30}, {422, 10}, {422, 30}}); }, Color(0.4f, 0.4f, 0.4f));
    p.Fill(
        [](Vector2 q) {
            return RoundBox(q, {256, 85}, {176, 66}, 10);
        },
        Vertical(Color(0.8f, 0.8f, 0.8f), Color(1, 1, 1), 160));
    p.Fill(
        [](Vector2 q) {
            return std::abs(RoundBox(q, {256, 85}, {164, 54}, 6)) - 2;
        },
        Color(1, 1, 1, 0.7f));
    return p.Finish();
}

std::unique_ptr<SpriteImage> CardBack() {
    SpriteCanvas p(256, 352);
    const Vector2 mid(128, 176);
    p.Fill([&](Vector2 q) { return RoundBox(q, mid, {126, 174}, 22); }, Color(1, 0.86f, 0.4f));
    p.Fill(
        [&](Vector2 q) {
            return RoundBox(q, mid, {114, 162}, 14);
        },
        Vertical(Color(0.33f, 0.14f, 0.62f), Color(0.58f, 0.3f, 0.95f), 352));
    p.Fill(
        [&](Vector2 q) {
            float stripe = std::abs(std::fmod(q.x + q.y, 36.f) - 18.f) - 5.f;
            return std::max(stripe, RoundBox(q, mid, {104, 152}, 10));
        },
        Color(1, 1, 1, 0.1f));
    p.Fill([&](Vector2 q) { return Circle(q, mid, 74); }, Color(1, 0.86f, 0.4f, 0.95f));
    p.Fill([&](Vector2 q) { return Circle(q, mid, 64); }, Color(0.45f, 0.2f, 0.82f));
    p.Fill([&](Vector2 q) { return Polygon(q, Star(mid, 54, 22, 5)); }, Color(1, 0.9f, 0.45f));
    for (Vector2 corner : {Vector2(40, 46), Vector2(216, 46), Vector2(40, 306), Vector2(216, 306)})
        p.Fill([&](Vector2 q) { return Polygon(q, Star(corner, 14, 6, 4)); }, Color(1, 0.9f, 0.5f, 0.9f));
    return p.Finish();
}

eng::SpritePainter Painter() {
    return {[](std::string_view name,
               const std::function<eng::TextRenderer*()>&) -> std::unique_ptr<SpriteImage> {
                if (name == "Wheel") return Wheel();
                if (name == "Needle") return Needle();
                if (name == "Rays") return Rays();
                if (name == "Ribbon") return Ribbon();
                if (name == "CardBack") return CardBack();
                return nullptr;
            },
            nullptr};
}

}  // namespace

int MultiplierAt(float z) {
    if (z < 40 || z > 135) return 2;
    if (z < 73 || z > 106) return 3;
    return 5;
}

void RegisterResultArt(eng::Context& ctx) {
    ctx.Service<eng::SpritePainters>().Register("Results", Painter());
}

}  // namespace cr
