/*
 * Paints a card's face into a 256 by 320 image, layer upon layer from back to front, so the order
 * of the fills decides what covers what. PaintCardFace takes the detailed path when it gets an
 * entry and hands over to PlainFace when it gets none. Both paths hash the id for the background
 * and the monster, so a card keeps its creature and its background hue when an entry is added.
 * Shapes are distance functions, negative inside, with y growing upwards: adding to a distance
 * shrinks a shape, subtracting grows it.
 */
#include "shell/art/card_face_painter.h"

#include <algorithm>
#include <string>

#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_shapes.h"
#include "shell/art/frame_painter.h"
#include "shell/art/monster_painter.h"

namespace cr {

namespace {
using Painter = eng::SpriteCanvas;
using eng::Sdf;
using eng::SpriteImage;
using eng::Vector2;
using Color = eng::Color;
using namespace eng::shapes;

// Stat icons, about 2r across: a heart (hp), a sword (atk), a shield (def).
void StatIcon(Painter& p, int kind, Vector2 c, float r) {
    // Limits each fill to 1.2r around the centre; with r = 8 that is a square of about 19 units
    // instead of the whole canvas.
    const Vector2 lo = c - Vector2(1.2f * r), hi = c + Vector2(1.2f * r);
    if (kind == 0) {
        p.FillWithin(
            lo, hi,
            [&](Vector2 q) {
                // The minimum of distances is the union of the shapes: two discs for the lobes and
                // a triangle that runs down to the point.
                return std::min({Circle(q, c + Vector2(-0.45f, 0.25f) * r, 0.52f * r),
                                 Circle(q, c + Vector2(0.45f, 0.25f) * r, 0.52f * r),
                                 Polygon(q, {c + Vector2(-0.94f, 0.1f) * r, c + Vector2(0.94f, 0.1f) * r,
                                             c + Vector2(0, -0.95f) * r})});
            },
            kRed);
    } else if (kind == 1) {
        Color steel(0.85f, 0.88f, 0.95f), hilt(1, 0.62f, 0.2f);
        p.FillWithin(
            lo, hi,
            [&](Vector2 q) { return Segment(q, c + Vector2(-0.45f) * r, c + Vector2(0.9f) * r, 0.32f * r); },
            steel);
        p.FillWithin(
            lo, hi,
            [&](Vector2 q) {
                // The guard crosses the blade at a right angle and the grip carries on the blade's
                // line. Both come after the blade, so they cover its lower end.
                return std::min(
                    Segment(q, c + Vector2(-0.75f, -0.15f) * r, c + Vector2(-0.15f, -0.75f) * r, 0.26f * r),
                    Segment(q, c + Vector2(-0.5f) * r, c + Vector2(-0.9f) * r, 0.3f * r));
            },
            hilt);
    } else {
        std::vector<Vector2> shield = {c + Vector2(-0.8f, 0.85f) * r, c + Vector2(0.8f, 0.85f) * r,
                                       c + Vector2(0.8f, 0.05f) * r, c + Vector2(0, -0.95f) * r,
                                       c + Vector2(-0.8f, 0.05f) * r};
        p.FillWithin(
            lo, hi, [&](Vector2 q) { return Polygon(q, shield); }, kBlue);
        // The inset of 0.3r leaves the blue of the fill before it standing as a border.
        p.FillWithin(
            lo, hi, [&](Vector2 q) { return Polygon(q, shield) + 0.3f * r; }, Mix(kBlue, kWhite, 0.4f));
    }
}

// Needs no font, since it writes no text, and shows the monster at full scale because no bands
// take up room.
std::unique_ptr<SpriteImage> PlainFace(const std::string& id) {
    Painter p(256, 320);
    uint32_t h = Hash(id);
    Color bg = CardBackground(h);
    p.Fill(
        [&](Vector2 q) {
            return RoundBox(q, {128, 160}, {127, 159}, 20);
        },
        Vertical(Shade(bg, 0.7f), bg, 320));
    // A radius of 150 drawn in by 60 acts as a disc of radius 90, so the shade reaches up to y =
    // 110.
    p.Fill([&](Vector2 q) { return Circle(q, {128, 20}, 150) + 60; }, Color(0, 0, 0, 0.15f));
    PaintMonster(p, h, {128, 150}, 1);
    return p.Finish();
}

}  // namespace

// A registered card: the frame in its colour, the monster in a window, a top band with the name and the
// level marks, and a bottom band with the three stats. The bottom band is opaque and drawn from the stats
// alone, so two cards with the same stats show the same band.
std::unique_ptr<SpriteImage> PaintCardFace(const std::string& id, const CardFaceInfo* entry,
                                           eng::TextRenderer* font) {
    if (!entry) return PlainFace(id);
    const CardFaceInfo& info = *entry;
    Painter p(256, 320);
    uint32_t h = Hash(id);
    Color frame = info.frameColor;
    frame.a = 1;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Both "CardFrame/Level3" and "Level3" give "Level3"; an empty name leaves the registered
    // colour untinted.
    std::string frameName = info.frame.rfind("CardFrame/", 0) == 0 ? info.frame.substr(10) : info.frame;
    if (!frameName.empty()) frame = Mix(frame, FrameTint(frameName), 0.5f);
    const Vector2 mid(128, 160);
    p.Fill(
        [&](Vector2 q) {
            return RoundBox(q, mid, {127, 159}, 20);
        },
        Vertical(Shade(frame, 0.65f), Mix(frame, kWhite, 0.3f), 320));
    // Taking the absolute distance minus 1 turns the box into a line about 2 units wide along its
    // edge.
    p.Fill([&](Vector2 q) { return std::abs(RoundBox(q, mid, {120, 152}, 15)) - 1; }, Color(1, 1, 1, 0.55f));
    Color bg = CardBackground(h);
    p.Fill([&](Vector2 q) { return RoundBox(q, mid, {116, 148}, 12); }, Vertical(Shade(bg, 0.7f), bg, 320));
    p.Fill(
        [&](Vector2 q) {
            // The maximum is the intersection, which keeps the shade inside the window and off the
            // coloured border.
            return std::max(Circle(q, {128, 20}, 150) + 60, RoundBox(q, mid, {116, 148}, 12));
        },
        Color(0, 0, 0, 0.15f));
    // The bands leave y = 84 to 252 free, so 167 is about the middle. A round body of radius 78 *
    // 0.78, about 61, then spans roughly 106 to 228.
    PaintMonster(p, h, {128, 167}, 0.78f);

    const Color band(0.1f, 0.1f, 0.14f, 0.85f);
    p.FillWithin(
        {14, 250}, {242, 310},
        [&](Vector2 q) {
            return RoundBox(q, {128, 280}, {112, 28}, 10);
        },
        band);
    int marks = std::clamp(info.level, 1, 5);
    for (int i = 0; i < marks; ++i) {
        // Centres the row for any number of marks: four marks get the offsets -1.5, -0.5, 0.5 and
        // 1.5, so x = 95, 117, 139 and 161.
        Vector2 c(128 + (static_cast<float>(i) - (marks - 1) / 2.f) * 22.f, 262);
        const Vector2 lo = c - Vector2(12), hi = c + Vector2(12);
        const std::vector<Vector2> edge = Star(c, 10, 4.5f, 5), star = Star(c, 9, 4, 5);
        p.FillWithin(
            lo, hi, [&](Vector2 q) { return Polygon(q, edge) - 1; }, Shade(kGold, 0.5f));
        p.FillWithin(
            lo, hi, [&](Vector2 q) { return Polygon(q, star); }, kGold);
    }
    // Comes after the monster and the ground shade, so it hides whatever of them reaches down
    // here.
    p.FillWithin(
        {14, 10}, {242, 86},
        [&](Vector2 q) {
            return RoundBox(q, {128, 48}, {112, 36}, 10);
        },
        Color(0.1f, 0.1f, 0.14f, 1));
    static const char* const kLabels[] = {"生命", "攻击", "防御"};
    // The order must match kLabels and the kinds of StatIcon, since k picks the icon, the label
    // and the number together.
    const int values[] = {info.hp, info.atk, info.def};
    for (int k = 0; k < 3; ++k) {
        // The three columns are centred on x = 54, 128 and 202.
        float cx = 128 + static_cast<float>(k - 1) * 74.f;
        StatIcon(p, k, {cx - 22, 70}, 8);
        // The icon is already painted at this point, so a card without a font still shows its
        // three icons.
        if (!font) continue;
        eng::WriteText(p, *font, kLabels[k], {cx - 12, 60}, {44, 20}, 15, Color(0.8f, 0.82f, 0.88f));
        eng::WriteText(p, *font, std::to_string(values[k]), {cx - 36, 16}, {72, 40}, 26, kWhite);
    }
    if (font) eng::WriteText(p, *font, info.name, {24, 279}, {208, 30}, 24, kWhite);
    return p.Finish();
}

}  // namespace cr
