/*
 * Paints round character icons from the roster's looks. A registered painter looks the requested
 * name up and, if it is found, fills a 128 x 128 canvas from back to front: backdrop, shoulders,
 * neck, head, headgear and rim. Shapes are distance functions, negative inside, so taking the
 * maximum of two keeps their overlap. Later fills cover earlier ones, which makes the paint order
 * part of the picture.
 */
#include "runner/hud/character_portraits.h"

#include <algorithm>

#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"
#include "platform/render/sprite_shapes.h"
#include "runner/hud/portrait_headgear.h"
#include "services/characters/character_looks.h"

namespace cr {

namespace {

using eng::Color;
using eng::SpriteImage;
using eng::Vector2;
using namespace eng::shapes;

const CharacterLook* RosterLook(std::string_view name) {
    const auto& looks = CharacterLooks();
    auto it =
        std::find_if(looks.begin(), looks.end(), [&](const CharacterLook& l) { return l.name == name; });
    return it == looks.end() ? nullptr : &*it;
}

// Each outline is the same shape painted 3 units larger underneath: the round head has radius 30
// over an outline of 33, and the box head gets the same margin by subtracting 3 from its distance.
void PaintHead(eng::SpriteCanvas& p, const CharacterLook& look, Color outline) {
    const Vector2 head(64, 72);
    if (look.boxHead) {
        p.Fill([&](Vector2 q) { return RoundBox(q, head, {31, 28}, 8) - 3; }, outline);
        p.Fill([&](Vector2 q) { return RoundBox(q, head, {31, 28}, 8); }, look.skin);
    } else {
        p.Fill([&](Vector2 q) { return Circle(q, head, 33); }, outline);
        p.Fill([&](Vector2 q) { return Circle(q, head, 30); }, look.skin);
    }
    // The cap is the part of a circle above y = 82; y grows upwards, so it covers the top of the
    // head.
    if (look.hairCap)
        p.Fill([&](Vector2 q) { return std::max(Circle(q, {64, 76}, 33), 82 - q.y); }, look.hair);
    for (float x : {52.f, 76.f}) p.Fill([&](Vector2 q) { return Circle(q, {x, 68}, 4.5f); }, outline);
    // Only the part of the ring below y = 56 remains, which gives a smiling mouth.
    p.Fill([&](Vector2 q) { return std::max(Ring(q, {64, 60}, 10, 3), q.y - 56); }, outline);
}

std::unique_ptr<SpriteImage> Portrait(const CharacterLook& look) {
    eng::SpriteCanvas p(128, 128);
    const Vector2 c(64, 64);
    const Color outline(0.16f, 0.12f, 0.28f, 0.9f);
    p.Fill([&](Vector2 q) { return Circle(q, c, 62); },
           Vertical(Color(0.55f, 0.75f, 1), Color(0.85f, 0.93f, 1), 128));
    // Shoulders in the shirt colour, cut by the backdrop's disc.
    auto shoulders = [&](Vector2 q, float grow) {
        // Intersecting with the backdrop's disc of radius 62 keeps the wide shoulders from
        // spilling past the round icon.
        return std::max(RoundBox(q, {64, 14}, {46 + grow, 30 + grow}, 24), Circle(q, c, 62));
    };
    p.Fill([&](Vector2 q) { return shoulders(q, 3); }, outline);
    p.Fill([&](Vector2 q) { return shoulders(q, 0); }, look.shirt);
    // The neck goes over the shirt but before the head, so that the head covers its upper end.
    p.Fill([&](Vector2 q) { return RoundBox(q, {64, 40}, {9, 8}, 3); }, Shade(look.skin, 0.85f));
    PaintHead(p, look, outline);
    PaintHeadgear(p, look, outline);
    // Painted last, so the rim stays unbroken over shoulders and headgear.
    p.Fill([&](Vector2 q) { return Ring(q, c, 61, 3); }, Color(1, 1, 1, 0.9f));
    return p.Finish();
}

}  // namespace

void RegisterCharacterPortraits(eng::Context& ctx) {
    ctx.Service<eng::SpritePainters>().RegisterInFront(
        "Icons",
        [](std::string_view name,
           const std::function<eng::TextRenderer*()>&) -> std::unique_ptr<SpriteImage> {
            const CharacterLook* look = RosterLook(name);
            // Null declines the name and leaves it to the painters registered earlier, which keeps
            // other icons working.
            return look ? Portrait(*look) : nullptr;
        });
}

}  // namespace cr
