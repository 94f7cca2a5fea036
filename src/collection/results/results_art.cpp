#include "collection/results/results_art.h"
#include "collection/results/results_art_wheel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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


// Sixteen rays, one to each 22.5 degrees. They are opaque to about 25 pixels from the centre, then
// fade to 0.1 at radius 252.
std::unique_ptr<SpriteImage> Rays() {
    SpriteCanvas p(512, 512);
    const Vector2 c(256, 256);
    p.Fill(
        [&](Vector2 q) {
            Vector2 d = q - c;
            // Adding 180 moves the angle into 0..360, so fmod below gets no negative values.
            float a = std::atan2(d.y, d.x) / eng::math::kDeg2Rad + 180;
            // Negative within 5 degrees of a slot's middle, so each ray is 10 degrees wide: 11.25
            // gives -5 (inside), 0 gives 6.25 (outside).
            float within = std::abs(std::fmod(a, 22.5f) - 11.25f) - 5.f;
            // Angle times radius turns degrees off the edge into pixels, which keeps the edge
            // equally sharp at any distance; the second term cuts the rays off at 252.
            return std::max(within * eng::math::kDeg2Rad * glm::length(d), glm::length(d) - 252);
        },
        [&](Vector2 q) { return Color(1, 1, 1, std::clamp(1.1f - glm::length(q - c) / 252, 0.f, 1.f)); });
    return p.Finish();
}

// Painted in greys because the panels tint it, red behind one title and purple behind the other.
std::unique_ptr<SpriteImage> Ribbon() {
    SpriteCanvas p(512, 160);
    // Tails behind, then the band, darker underneath so it reads as folded.
    p.Fill(
        [](Vector2 q) {
            // The fifth point, (30, 70), cuts the notch into the tail's outer end.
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
            // The box takes half sizes, so the band runs from x = 80 to 432 and covers the tails'
            // inner ends at 90 and 422.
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
    // The stars' outlines are made once, not for every pixel: the back is painted while a frame waits.
    const std::vector<Vector2> star = Star(mid, 54, 22, 5);
    p.Fill([&](Vector2 q) { return Polygon(q, star); }, Color(1, 0.9f, 0.45f));
    for (Vector2 corner : {Vector2(40, 46), Vector2(216, 46), Vector2(40, 306), Vector2(216, 306)}) {
        const std::vector<Vector2> small = Star(corner, 14, 6, 4);
        p.FillWithin(
            corner - Vector2(16), corner + Vector2(16), [&](Vector2 q) { return Polygon(q, small); },
            Color(1, 0.9f, 0.5f, 0.9f));
    }
    return p.Finish();
}

// The names must match what the panel builders ask for after "Results/"; one not listed yields
// null.
eng::SpritePainter Painter() {
    return {[](std::string_view name,
               const std::function<eng::TextRenderer*()>&) -> std::unique_ptr<SpriteImage> {
                if (name == "Wheel") return WheelArt();
                if (name == "Needle") return NeedleArt();
                if (name == "Rays") return Rays();
                if (name == "Ribbon") return Ribbon();
                if (name == "CardBack") return CardBack();
                return nullptr;
            },
            nullptr};
}

}  // namespace

void RegisterResultArt(eng::Context& ctx) {
    ctx.Service<eng::SpritePainters>().Register("Results", Painter());
}

}  // namespace cr
