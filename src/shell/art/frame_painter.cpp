/*
 * Paints the card frames and supplies their main colour to other painters. StyleOf is the one
 * place where a name becomes a colour and an ornament; PaintCardFrame and FrameTint both go
 * through it, so a face's tint and the frame picture start from the same colour. PaintCardFrame
 * lays a rounded ring down in layers, the dark base first, then the fill and the fine lines, and
 * puts the ornaments on top.
 */
#include "shell/art/frame_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_shapes.h"

namespace cr {

namespace {
using Painter = eng::SpriteCanvas;
using eng::Vector2;
using Color = eng::Color;
using namespace eng::shapes;

// The ornament decides more than the corners: in PaintCardFrame, Crown also switches the rim to
// the rainbow fill and adds a crown, Pearl adds pearls along the sides, and None puts a small ring
// at the top.
enum class Ornament { None, Leaf, Pearl, Gem, Star, Crown };
struct Style {
    Color color;
    Ornament ornament;
};

// -1 for a name that is not one of the table's frames.
int LevelOf(const std::string& name) {
    // The length is tested first, so name[5] exists when it is read. "Level3" gives 3, while
    // "Level6" and "Level10" give -1.
    if (name.size() != 6 || name.rfind("Level", 0) != 0 || name[5] < '0' || name[5] > '5') return -1;
    return name[5] - '0';
}

Style StyleOf(const std::string& name) {
    // Indexed by the result of LevelOf, so the rows must stay in level order and cover 0 to 5.
    static const Style kStyles[] = {{{0.66f, 0.47f, 0.3f}, Ornament::None},   {{0.35f, 0.75f, 0.32f}, Ornament::Leaf},
                                    {{0.22f, 0.6f, 0.95f}, Ornament::Pearl},  {{0.62f, 0.36f, 0.92f}, Ornament::Gem},
                                    {{1.f, 0.74f, 0.16f}, Ornament::Star},    {{0.95f, 0.4f, 0.6f}, Ornament::Crown}};
    const int lv = LevelOf(name);
    return lv < 0 ? Style{NamedColor(name), Ornament::None} : kStyles[lv];
}

Color Rainbow(Vector2 q) {
    // Adding 1 keeps the argument positive and fmod drops the whole part again: x + y = 90 gives
    // 1.25, so a hue of 0.25.
    return Hue(std::fmod((q.x + q.y) / 360.f + 1, 1.f), 0.7f, 1);
}

void Corner(Painter& p, Ornament o, Vector2 c, Color color) {
    // Has to hold the largest ornament, the star with its radius of 15 and outline of 1.5.
    const Vector2 lo = c - Vector2(20), hi = c + Vector2(20);
    switch (o) {
        case Ornament::Leaf:
            // The overlap of two discs shifted along the diagonal is a lens with two pointed ends,
            // which makes the leaf.
            p.FillWithin(lo, hi, [&](Vector2 q) { return std::max(Circle(q, c + Vector2(-5, -5), 12), Circle(q, c + Vector2(5, 5), 12)); },
                         Mix(color, kWhite, 0.35f));
            break;
        case Ornament::Pearl:
            p.FillWithin(lo, hi, [&](Vector2 q) { return Circle(q, c, 9); }, Color(0.96f, 0.97f, 1));
            p.FillWithin(lo, hi, [&](Vector2 q) { return Circle(q, c + Vector2(-3, 3), 3); }, kWhite);
            break;
        case Ornament::Gem: {
            const std::vector<Vector2> gem = {c + Vector2(0, 13), c + Vector2(11, 0), c + Vector2(0, -13), c + Vector2(-11, 0)};
            // The same outline grown by 2 goes down first and stays visible as a dark edge round
            // the gem.
            p.FillWithin(lo, hi, [&](Vector2 q) { return Polygon(q, gem) - 2; }, Shade(color, 0.45f));
            p.FillWithin(lo, hi, [&](Vector2 q) { return Polygon(q, gem); }, Mix(color, kWhite, 0.45f));
            break;
        }
        // Both styles share the corner star; the crown itself is painted once, in PaintCardFrame.
        case Ornament::Star:
        case Ornament::Crown:
            p.FillWithin(lo, hi, [&](Vector2 q) { return Polygon(q, Star(c, 15, 6.5f, 5)) - 1.5f; }, Shade(kGold, 0.5f));
            p.FillWithin(lo, hi, [&](Vector2 q) { return Polygon(q, Star(c, 14, 6, 5)); }, Color(1, 0.93f, 0.5f));
            break;
        case Ornament::None:
            break;
    }
}

}  // namespace

Color FrameTint(const std::string& name) {
    return StyleOf(name).color;
}

std::unique_ptr<eng::SpriteImage> PaintCardFrame(const std::string& name) {
    Painter p(128, 160);
    const Style style = StyleOf(name);
    const Color c = style.color;
    const Vector2 mid(64, 80);
    // The maximum with a negated distance cuts the inner box out of the outer one, which leaves a
    // band 10 units wide on each side.
    auto rim = [&](Vector2 q) { return std::max(RoundBox(q, mid, {63, 79}, 16), -RoundBox(q, mid, {53, 69}, 8)); };
    p.Fill([&](Vector2 q) { return rim(q); }, Shade(c, 0.5f));
    // Adding 2 draws in both edges of the band, so the dark base shows as an outline outside and
    // inside.
    if (style.ornament == Ornament::Crown)
        p.Fill([&](Vector2 q) { return rim(q) + 2; }, Rainbow);
    else
        p.Fill([&](Vector2 q) { return rim(q) + 2; }, Vertical(Shade(c, 0.75f), Mix(c, kWhite, 0.35f), 160));
    // A thin light line along the middle of the rim, and the inner edge in shadow.
    p.Fill([&](Vector2 q) { return std::abs(RoundBox(q, mid, {58, 74}, 12)) - 1; }, Color(1, 1, 1, 0.45f));
    p.Fill([&](Vector2 q) { return std::abs(RoundBox(q, mid, {53, 69}, 8)) - 1; }, Color(0, 0, 0, 0.3f));
    for (Vector2 corner : {Vector2(12, 12), Vector2(116, 12), Vector2(12, 148), Vector2(116, 148)})
        Corner(p, style.ornament, corner, c);
    // Three more pearls on each side, centred on the rim: it spans x = 1 to 11 on the left, so 6
    // is its middle.
    if (style.ornament == Ornament::Pearl)
        for (float y : {48.f, 80.f, 112.f})
            for (float x : {6.f, 122.f}) Corner(p, Ornament::Pearl, {x, y}, c);
    if (style.ornament == Ornament::Crown) {
        // Stands on the top rim, with its outer points at y = 159, just under the canvas height of
        // 160.
        const std::vector<Vector2> crown = {{42, 144}, {86, 144}, {90, 159}, {76, 151}, {64, 159}, {52, 151}, {38, 159}};
        p.Fill([&](Vector2 q) { return Polygon(q, crown) - 2; }, Shade(kGold, 0.5f));
        p.Fill([&](Vector2 q) { return Polygon(q, crown); }, kGold);
    }
    if (style.ornament == Ornament::None)
        p.Fill([&](Vector2 q) { return Ring(q, {64, 152}, 6, 3); }, Mix(c, kWhite, 0.6f));
    return p.Finish({22, 22, 22, 22});
}

}  // namespace cr
