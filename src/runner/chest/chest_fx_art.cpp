/*
 * Paints the sunburst sprite pixel by pixel and registers it with the sprite painters under the
 * ChestFx prefix. Each fill takes two functions of a position: one gives a distance that is
 * negative inside the shape, the other the colour there. The rays go first and a soft disc is laid
 * over their centre.
 */
#include "runner/chest/chest_fx_art.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"

namespace cr {

namespace {

using eng::Color;
using eng::Vector2;

constexpr int kSize = 256, kRays = 14;

// Rays widening outward, bright at the centre and fading toward the rim.
std::unique_ptr<eng::SpriteImage> Rays() {
    eng::SpriteCanvas canvas(kSize, kSize);
    const Vector2 c(kSize / 2.f, kSize / 2.f);
    const float rim = kSize / 2.f - 2, step = 2 * 3.14159265f / kRays;
    canvas.Fill(
        [&](Vector2 p) {
            Vector2 d = p - c;
            float r = std::sqrt(d.x * d.x + d.y * d.y);
            float a = std::atan2(d.y, d.x);
            // The remainder lies within half a step on either side of zero. The jump of atan2 from
            // pi to -pi is a whole 14 steps, so no seam shows there.
            float off = std::abs(std::remainder(a, step));  // radians from the nearest ray's axis
            float halfWidth = step * 0.22f;
            // Multiplying by the radius turns the angular gap into pixels, and taking the larger
            // distance keeps only points inside both the ray and the rim.
            return std::max((off - halfWidth) * std::max(r, 1.f), r - rim);
        },
        [&](Vector2 p) {
            Vector2 d = p - c;
            float t = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / (kSize / 2.f), 0.f, 1.f);
            // The squared falloff drops quickly: opacity is 0.85 at the centre, about 0.21 halfway
            // out and 0 at the edge.
            return Color(1, 0.93f - 0.2f * t, 0.55f - 0.35f * t, 0.85f * (1 - t) * (1 - t));
        });
    // A soft core so the card seems lit from behind.
    canvas.Fill(
        [&](Vector2 p) { return std::sqrt((p - c).x * (p - c).x + (p - c).y * (p - c).y) - kSize * 0.3f; },
        [&](Vector2 p) {
            Vector2 d = p - c;
            float t = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / (kSize * 0.3f), 0.f, 1.f);
            return Color(1, 0.95f, 0.7f, 0.6f * (1 - t));
        });
    return canvas.Finish();
}

}  // namespace

void RegisterChestFxArt(eng::Context& ctx) {
    ctx.Service<eng::SpritePainters>().Register(
        "ChestFx", {[](std::string_view name, const std::function<eng::TextRenderer*()>&) {
                        return name == "Rays" ? Rays() : nullptr;
                    },
                    nullptr});
}

}  // namespace cr
