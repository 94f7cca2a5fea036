/*
 * Paints the album's pictures from signed distance functions, which are negative inside a shape.
 * Each Fill lays its colour over what is already there, so the order of the calls is the order of
 * the layers, back to front. Inside these functions std::max keeps the overlap of two shapes and
 * std::min joins them, with y growing upwards.
 */
#include "shell/art/album_art.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_shapes.h"
#include "shell/art/monster_painter.h"

namespace cr {

namespace {
using Painter = eng::SpriteCanvas;
using eng::Vector2;
using Color = eng::Color;
using namespace eng::shapes;
}  // namespace

std::unique_ptr<eng::SpriteImage> PaintMonsterCover(const std::string& monster) {
    Painter p(kCoverWidth, kCoverHeight);
    const MonsterLook look = MonsterLookOf(monster);
    // The backdrop takes the monster's hue turned a little, light enough for a dark monster to stand on.
    const Color back = Hue(std::fmod(look.hue + 0.08f, 1.f), 0.4f, 0.95f);
    const Vector2 mid(kCoverWidth / 2.f, kCoverHeight / 2.f);
    const Vector2 half(kCoverWidth / 2.f - 1, kCoverHeight / 2.f - 1);
    p.Fill([&](Vector2 q) { return RoundBox(q, mid, half, 18); }, Vertical(Shade(back, 0.62f), back, kCoverHeight));
    // Rays behind the monster and a soft light around it.
    const Vector2 c(mid.x, 138);
    p.Fill(
        [&](Vector2 q) {
            const Vector2 d = q - c;
            // Makes twelve rays, one per 30 degrees. The scaled angle plus 12.5 runs from 6.5 to
            // 18.5, so fmod never gets a negative number. Straight right gives 12.5, fraction 0.5
            // and value -6, the middle of a ray; the value reaches zero 0.15 away from there, so a
            // ray fills 0.3 of its sector.
            const float ray = std::abs(std::fmod(std::atan2(d.y, d.x) * 12 / 6.2831853f + 12.5f, 1.f) - 0.5f) * 40 - 6;
            return std::max(ray, RoundBox(q, mid, half, 18));
        },
        Color(1, 1, 1, 0.14f));
    p.Fill([&](Vector2 q) { return std::max(Circle(q, c, 84), RoundBox(q, mid, half, 18)); }, Color(1, 1, 1, 0.22f));
    // A soft shadow the monster stands on: a circle squashed flat.
    p.Fill([&](Vector2 q) { return Circle({q.x, 44 + (q.y - 44) * 5}, {mid.x, 44}, 60) / 5; }, Color(0, 0, 0, 0.2f));
    PaintMonster(p, look, c, 0.78f);
    // A thin light edge, as a printed card has.
    p.Fill([&](Vector2 q) { return std::abs(RoundBox(q, mid, half - Vector2(5), 14)) - 1.2f; }, Color(1, 1, 1, 0.5f));
    return p.Finish();
}

std::unique_ptr<eng::SpriteImage> PaintAlbumMark(const std::string& mark) {
    const bool tick = mark == "Tick";
    if (!tick && mark != "Lock") return nullptr;
    Painter p(96, 96);
    const Vector2 c(48, 48);
    const Color disc = tick ? Color(0.24f, 0.72f, 0.3f) : Color(0.34f, 0.37f, 0.45f);
    p.Fill([&](Vector2 q) { return Circle(q, c, 46); }, kWhite);
    p.Fill([&](Vector2 q) { return Circle(q, c, 40); }, Vertical(Shade(disc, 0.75f), Mix(disc, kWhite, 0.2f), 96));
    if (tick) {
        p.Fill([&](Vector2 q) { return std::min(Segment(q, {28, 50}, {42, 35}, 8), Segment(q, {42, 35}, {70, 64}, 8)); }, kWhite);
    } else {
        // The cut at y = 50 leaves the upper part of the ring as the shackle; the body painted
        // next reaches up to 53 and hides the cut ends.
        p.Fill([&](Vector2 q) { return q.y < 50 ? 1e9f : Ring(q, {48, 54}, 14, 6); }, Color(0.85f, 0.87f, 0.92f));
        p.Fill([&](Vector2 q) { return RoundBox(q, {48, 38}, {20, 15}, 5); }, Vertical(Shade(kGold, 0.8f), kGold, 60));
        p.Fill([&](Vector2 q) { return std::min(Circle(q, {48, 41}, 4.5f), RoundBox(q, {48, 34}, {2, 6}, 1)); }, kDark);
    }
    return p.Finish();
}

}  // namespace cr
