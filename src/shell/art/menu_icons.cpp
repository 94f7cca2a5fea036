/*
 * Draws the menu's own icons, one function for each picture, on a canvas handed to it. MenuIcon
 * finds the function by name in a fixed table, creates the canvas, runs the function and returns
 * the finished image, or null for a name the table doesn't have. RegisterMenuIcons offers this
 * lookup to the context's sprite painters. Within a function the order of the fills is the
 * layering, and an outline is the shape itself, grown by a few units and painted first.
 */
#include "shell/art/menu_icons.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/context.h"
#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"
#include "platform/render/sprite_shapes.h"
#include "shell/art/monster_painter.h"

namespace cr {

namespace {

using Painter = eng::SpriteCanvas;
using eng::Color;
using eng::SpriteImage;
using eng::Vector2;
using namespace eng::shapes;

// Every icon is drawn on a 128 x 128 painter, outlined like the kit's icons beside it on the menu.
constexpr Color kOutline(0.16f, 0.12f, 0.28f, 0.9f);

// Two cards fanned out, the front one in a gold frame.
void CardFrame(Painter& p) {
    // The back card comes first; it lies 22 units to the left of the front card and 6 higher, so a
    // strip of it stays visible.
    p.Fill([&](Vector2 q) { return RoundBox(q, {54, 66}, {30, 40}, 8) - 3; }, kOutline);
    p.Fill([&](Vector2 q) { return RoundBox(q, {54, 66}, {30, 40}, 8); }, Color(0.6f, 0.85f, 1));
    // This outline is a solid box, so it also fills the opening of the gold frame with a dark
    // ground for the star.
    p.Fill([&](Vector2 q) { return RoundBox(q, {76, 60}, {30, 40}, 8) - 3; }, kOutline);
    p.Fill(
        [&](Vector2 q) {
            // Cuts a box 10 units smaller on each side out of the card, which leaves only its
            // frame.
            return std::max(RoundBox(q, {76, 60}, {30, 40}, 8), -RoundBox(q, {76, 60}, {20, 30}, 4));
        },
        Vertical(Shade(kGold, 0.7f), {1, 0.92f, 0.5f}, 128));
    p.Fill([&](Vector2 q) { return Polygon(q, Star({76, 60}, 14, 6, 5)); }, Color(1, 0.6f, 0.25f));
}

// The arcade's wheel on its stand.
void Arcade(Painter& p) {
    p.Fill([&](Vector2 q) { return Ring(q, {64, 72}, 38, 8); }, Color(1, 0.45f, 0.55f));
    for (int i = 0; i < 6; ++i) {
        // Six spokes 60 degrees apart: i = 0 ends at (102, 72) on the right and i = 3 at (26, 72)
        // on the left.
        float a = eng::math::kPi * i / 3.f;
        Vector2 e = Vector2(64, 72) + Vector2(std::cos(a), std::sin(a)) * 38.f;
        p.Fill([&](Vector2 q) { return Segment(q, {64, 72}, e, 4); }, Color(1, 0.8f, 0.85f));
        // Covers the end of its spoke. The hues are spaced evenly round the colour circle, so no
        // two cabins share one.
        p.Fill([&](Vector2 q) { return Circle(q, e, 9); }, Hue(i / 6.f, 0.6f, 1));
    }
    p.Fill(
        [&](Vector2 q) {
            // The stand's tip meets the wheel's centre. It is painted over the spokes, and the
            // white hub then covers the tip.
            return Polygon(q, {{40, 10}, {88, 10}, {64, 72}}) + 1;
        },
        Color(0.45f, 0.3f, 0.65f));
    p.Fill([&](Vector2 q) { return Circle(q, {64, 72}, 9); }, kWhite);
}

void Upgrade(Painter& p) {
    // One outline for shaft and head: the shaft is 48 wide up to y = 62, where the head spreads to
    // 96 and narrows to the tip at y = 116.
    std::vector<Vector2> arrow = {{40, 14}, {88, 14}, {88, 62}, {112, 62}, {64, 116}, {16, 62}, {40, 62}};
    p.Fill([&](Vector2 q) { return Polygon(q, arrow) - 4; }, kOutline);
    p.Fill([&](Vector2 q) { return Polygon(q, arrow); }, Vertical(Shade(kGreen, 0.8f), {0.7f, 1, 0.6f}, 128));
}

// The runner in a blue shirt under a crown.
void Roster(Painter& p) {
    Color skin(1, 0.84f, 0.68f);
    p.Fill([&](Vector2 q) { return RoundBox(q, {64, 24}, {40, 22}, 20) - 3; }, kOutline);
    p.Fill([&](Vector2 q) { return RoundBox(q, {64, 24}, {40, 22}, 20); }, Color(0.35f, 0.6f, 1));
    p.Fill([&](Vector2 q) { return Circle(q, {64, 72}, 29); }, kOutline);
    p.Fill([&](Vector2 q) { return Circle(q, {64, 72}, 26); }, skin);
    p.Fill(
        [&](Vector2 q) {
            // The hair is a disc set 8 units higher than the head, and the second term keeps only
            // what lies above y = 76. The eyes reach up to y = 74, so they stay clear of it.
            return std::max(Circle(q, {64, 80}, 28), 76 - q.y);
        },
        Color(0.45f, 0.28f, 0.15f));
    p.Fill([&](Vector2 q) { return Circle(q, {54, 70}, 4); }, kDark);
    p.Fill([&](Vector2 q) { return Circle(q, {74, 70}, 4); }, kDark);
    p.Fill(
        [&](Vector2 q) {
            // The base at y = 100 lies below the top of the hair at y = 108, so the crown sits on
            // the head instead of floating over it.
            return Polygon(q, {{38, 100}, {90, 100}, {98, 122}, {80, 110}, {64, 124}, {48, 110}, {30, 122}});
        },
        kGold);
}

// The monster album: an open book with a monster peeking from its page.
void Album(Painter& p) {
    p.Fill([&](Vector2 q) { return RoundBox(q, {64, 60}, {54, 42}, 8) - 3; }, kOutline);
    p.Fill([&](Vector2 q) { return RoundBox(q, {64, 60}, {54, 42}, 8); }, Color(0.35f, 0.72f, 0.4f));
    // The pages span x = 16 to 60 and 68 to 112; the green left between them reads as the spine.
    p.Fill([&](Vector2 q) { return RoundBox(q, {38, 64}, {22, 34}, 4); }, Color(1, 0.96f, 0.86f));
    p.Fill([&](Vector2 q) { return RoundBox(q, {90, 64}, {22, 34}, 4); }, Color(1, 0.96f, 0.86f));
    // The look is a copy, so dropping the pattern here leaves the album's own slime as it is. At a
    // scale of 0.22 a spot would have a radius of only about 2.4 units.
    MonsterLook look = MonsterLookOf("Slime");
    look.pattern = MonsterLook::Pattern::None;
    PaintMonster(p, look, {90, 64}, 0.22f);
    for (int i = 0; i < 3; ++i)
        p.Fill(
            [&](Vector2 q) {
                // Lines of writing on the left page, at y = 82, 66 and 50.
                return Segment(q, {26, 82.f - i * 16}, {50, 82.f - i * 16}, 3);
            },
            Color(0.6f, 0.55f, 0.5f));
}

// The stat icons beside a card's numbers, painted light so that a tint gives them their colour: a shield for
// defence, a sword for attack.
void Shield(Painter& p) {
    const std::vector<Vector2> shape = {{20, 108}, {108, 108}, {108, 60}, {64, 10}, {20, 60}};
    p.Fill([&](Vector2 q) { return Polygon(q, shape) - 5; }, kOutline);
    p.Fill([&](Vector2 q) { return Polygon(q, shape); }, Vertical(Color(0.72f, 0.74f, 0.8f), kWhite, 128));
    // Follows the shield's outline 12 units further in, as a band 8 units wide.
    p.Fill([&](Vector2 q) { return std::abs(Polygon(q, shape) + 12) - 4; }, Color(0.6f, 0.62f, 0.7f));
}

void Sword(Painter& p) {
    // Blade, guard and grip are each outlined and filled before the next one starts, so every
    // later part overlaps the one before with its dark edge intact.
    p.Fill([&](Vector2 q) { return Segment(q, {34, 34}, {106, 106}, 16); }, kOutline);
    p.Fill(
        [&](Vector2 q) {
            return Segment(q, {38, 38}, {104, 104}, 11);
        },
        Vertical(Color(0.75f, 0.78f, 0.85f), kWhite, 128));
    // Runs at a right angle to the blade and crosses its line at (37, 37), near the lower end.
    p.Fill([&](Vector2 q) { return Segment(q, {22, 52}, {52, 22}, 12); }, kOutline);
    p.Fill([&](Vector2 q) { return Segment(q, {24, 50}, {50, 24}, 8); }, Color(0.85f, 0.8f, 0.7f));
    p.Fill([&](Vector2 q) { return Segment(q, {14, 14}, {34, 34}, 11); }, kOutline);
    p.Fill([&](Vector2 q) { return Segment(q, {16, 16}, {33, 33}, 7); }, Color(0.8f, 0.75f, 0.68f));
}

// The marker over the level the player is on.
void Pin(Painter& p) {
    // A disc joined with a triangle that points down to y = 8. Kept as one function so that the
    // outline and the fill can't drift apart.
    auto pin = [&](Vector2 q) {
        return std::min(Circle(q, {64, 80}, 34), Polygon(q, {{36, 64}, {92, 64}, {64, 8}}));
    };
    // White instead of the dark outline colour that the card, shield and sword icons use.
    p.Fill([&](Vector2 q) { return pin(q) - 4; }, kWhite);
    p.Fill(pin, Vertical(Shade(kRed, 0.8f), {1, 0.5f, 0.45f}, 128));
    p.Fill([&](Vector2 q) { return Circle(q, {64, 82}, 13); }, kWhite);
}

std::unique_ptr<SpriteImage> MenuIcon(std::string_view name) {
    // The names are what follows "Icons/". A new icon needs its function and a row here; the
    // registration stays as it is.
    static constexpr std::pair<std::string_view, void (*)(Painter&)> kIcons[] = {
        {"CardFrame", CardFrame}, {"Album", Album}, {"Arcade", Arcade}, {"Upgrade", Upgrade},
        {"Roster", Roster},       {"Pin", Pin},     {"Shield", Shield}, {"Sword", Sword}};
    auto it =
        std::find_if(std::begin(kIcons), std::end(kIcons), [&](const auto& e) { return e.first == name; });
    // Leaves before a canvas is created, so an unknown name costs no drawing.
    if (it == std::end(kIcons)) return nullptr;
    Painter p(128, 128);
    it->second(p);
    return p.Finish();
}

}  // namespace

void RegisterMenuIcons(eng::Context& ctx) {
    // The lambda captures nothing and ignores the font, since none of these icons has text.
    ctx.Service<eng::SpritePainters>().RegisterInFront(
        "Icons",
        [](std::string_view name, const std::function<eng::TextRenderer*()>&) { return MenuIcon(name); });
}

}  // namespace cr
