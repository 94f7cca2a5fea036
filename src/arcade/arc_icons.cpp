/*
 * Paints the arcade's icons on a 128 x 128 canvas from shapes given as signed distances. A
 * requested name goes through the registered painter to Paint, which picks a drawing and returns
 * the finished image. Drawings work from back to front: a slightly larger dark shape first, then
 * the coloured one over it, so the dark rim stays visible.
 */
#include "arcade/arc_icons.h"

#include <string>

#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"
#include "platform/render/sprite_shapes.h"

namespace cr {

namespace {

using Painter = eng::SpriteCanvas;
using eng::Color;
using eng::Vector2;
using namespace eng::shapes;

constexpr Color kOutline(0.16f, 0.12f, 0.28f, 0.95f);

// A card standing a little tilted, its back in the level's colours, a star in the middle.
void PropCard(Painter& p, int lv) {
    // Only level 1 has a near-white back, so its star is gold; a white one would hardly show
    // there.
    const Color back = lv == 1 ? Color(0.96f, 0.96f, 0.98f) : lv == 2 ? Color(0.3f, 0.6f, 1) : Color(1, 0.45f, 0.7f);
    const Color top = lv == 3 ? Color(1, 0.85f, 0.3f) : Mix(back, kWhite, 0.45f);
    std::vector<Vector2> card = {{30, 18}, {92, 10}, {104, 106}, {42, 116}};
    // Distances are negative inside, so subtracting 6 pushes the edge outward: a point 4 outside
    // the card gives 4 - 6 = -2 and is filled.
    p.Fill([&](Vector2 q) { return Polygon(q, card) - 6; }, kOutline);
    p.Fill([&](Vector2 q) { return Polygon(q, card); }, Vertical(back, top, 128));
    p.Fill([&](Vector2 q) { return Polygon(q, Star({67, 63}, 26, 11, 5, 0.1f)) - 3; }, kOutline);
    p.Fill([&](Vector2 q) { return Polygon(q, Star({67, 63}, 26, 11, 5, 0.1f)); }, lv == 1 ? kGold : kWhite);
}

void Cube(Painter& p) {
    std::vector<Vector2> top = {{64, 112}, {112, 88}, {64, 64}, {16, 88}};
    std::vector<Vector2> left = {{16, 88}, {64, 64}, {64, 12}, {16, 36}};
    std::vector<Vector2> right = {{64, 64}, {112, 88}, {112, 36}, {64, 12}};
    // All three outlines go down before any face is coloured; drawn face by face, a later outline
    // would cover 4 units of its neighbour along the shared edge.
    for (auto* face : {&top, &left, &right}) p.Fill([&](Vector2 q) { return Polygon(q, *face) - 4; }, kOutline);
    p.Fill([&](Vector2 q) { return Polygon(q, top); }, Color(0.55f, 0.95f, 1));
    p.Fill([&](Vector2 q) { return Polygon(q, left); }, Color(0.2f, 0.7f, 0.95f));
    p.Fill([&](Vector2 q) { return Polygon(q, right); }, Color(0.1f, 0.5f, 0.85f));
}

void Zoom(Painter& p) {
    p.Fill([&](Vector2 q) { return Segment(q, {82, 46}, {112, 14}, 14); }, kOutline);
    p.Fill([&](Vector2 q) { return Segment(q, {82, 46}, {110, 16}, 9); }, Color(0.55f, 0.35f, 0.2f));
    // Painted after the handle to hide its near end: (82, 46) lies about 38 from the lens centre,
    // inside this radius of 42.
    p.Fill([&](Vector2 q) { return Circle(q, {56, 74}, 42); }, kOutline);
    p.Fill([&](Vector2 q) { return Circle(q, {56, 74}, 36); }, Color(0.85f, 0.85f, 0.9f));
    p.Fill([&](Vector2 q) { return Circle(q, {56, 74}, 28); }, Vertical(Color(0.45f, 0.75f, 1), Color(0.8f, 0.95f, 1), 128));
    p.Fill([&](Vector2 q) { return Segment(q, {42, 82}, {52, 94}, 5); }, Color(1, 1, 1, 0.8f));
}

// A flag on a pole beside a road arrow: on to the next level.
void Leave(Painter& p) {
    std::vector<Vector2> arrow = {{14, 50}, {70, 50}, {70, 28}, {114, 64}, {70, 100}, {70, 78}, {14, 78}};
    p.Fill([&](Vector2 q) { return Polygon(q, arrow) - 6; }, kOutline);
    p.Fill([&](Vector2 q) { return Polygon(q, arrow); }, Vertical(Color(1, 0.85f, 0.25f), Color(1, 0.97f, 0.7f), 128));
}

std::unique_ptr<eng::SpriteImage> Paint(std::string_view name) {
    Painter p(128, 128);
    // Exact matches keep the level passed on within 1 to 3 ("Prop2" gives '2' - '0' = 2); an
    // unknown name yields null.
    if (name == "Prop1" || name == "Prop2" || name == "Prop3")
        PropCard(p, name.back() - '0');
    else if (name == "Cube")
        Cube(p);
    else if (name == "Zoom")
        Zoom(p);
    else if (name == "Leave")
        Leave(p);
    else
        return nullptr;
    return p.Finish();
}

}  // namespace

void RegisterArcIcons(eng::Context& ctx) {
    ctx.Service<eng::SpritePainters>().Register(
        "ArcIcons", {[](std::string_view name, const std::function<eng::TextRenderer*()>&) { return Paint(name); },
                     nullptr});
}

}  // namespace cr
