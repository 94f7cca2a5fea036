/*
 * Paints the sound switch's icons on a 128 by 128 canvas and registers their painter under
 * "SoundIcon". The name asked for picks what goes over the shared speaker: waves or a cross. Each
 * shape is filled first in ink, slightly grown, and then in its own colour, which leaves an
 * outline.
 */
#include "shell/art/sound_icons.h"

#include <algorithm>
#include <string_view>

#include "platform/core/context.h"
#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"
#include "platform/render/sprite_shapes.h"

namespace cr {

namespace {

using eng::Color;
using eng::Vector2;
using namespace eng::shapes;

constexpr Color kSpeakerInk(0.16f, 0.12f, 0.28f, 0.9f);

void Speaker(eng::SpriteCanvas& p) {
    const std::vector<Vector2> body = {{14, 46}, {38, 46}, {68, 18}, {68, 110}, {38, 82}, {14, 82}};
    p.Fill([&](Vector2 q) { return Polygon(q, body) - 5; }, kSpeakerInk);
    p.Fill([&](Vector2 q) { return Polygon(q, body); }, Vertical(Color(0.85f, 0.88f, 0.95f), kWhite, 128));
}

// Arcs right of the speaker: rings cut to the half facing away from it.
void Waves(eng::SpriteCanvas& p) {
    for (float r : {22.f, 40.f}) {
        // The second term is negative only right of x 84, so the larger of the two keeps just that
        // part of the ring around x 70.
        auto arc = [r](Vector2 q) { return std::max(Ring(q, {70, 64}, r, 7), 84 - q.x); };
        p.Fill([&](Vector2 q) { return arc(q) - 4; }, kSpeakerInk);
        p.Fill(arc, kWhite);
    }
}

// Each stroke is finished before the next, so the second one's outline crosses the first one's
// red.
void Cross(eng::SpriteCanvas& p) {
    for (auto [a, b] : {std::pair<Vector2, Vector2>{{82, 40}, {116, 88}}, {{82, 88}, {116, 40}}}) {
        p.Fill([&](Vector2 q) { return Segment(q, a, b, 8) - 4; }, kSpeakerInk);
        p.Fill([&](Vector2 q) { return Segment(q, a, b, 8); }, kRed);
    }
}

std::unique_ptr<eng::SpriteImage> SoundIcon(std::string_view name) {
    // Unknown names get null before any canvas is made.
    if (name != "On" && name != "Off") return nullptr;
    eng::SpriteCanvas p(128, 128);
    Speaker(p);
    if (name == "On")
        Waves(p);
    else
        Cross(p);
    return p.Finish();
}

}  // namespace

void RegisterSoundIcons(eng::Context& ctx) {
    ctx.Service<eng::SpritePainters>().Register(
        "SoundIcon",
        {[](std::string_view name, const std::function<eng::TextRenderer*()>&) { return SoundIcon(name); },
         {}});
}

}  // namespace cr
