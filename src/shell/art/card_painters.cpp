/*
 * Turns the names of card sprites into images and makes these painters known to the context.
 * RegisterCardArt ties each prefix to a painter, which receives the rest of the name and returns
 * null when it has no picture for it. Only the faces depend on entries that can change, so they
 * alone come with a revision function; the other registrations pass null in its place. The face
 * functions hold a reference to the registry service, which therefore has to live as long as they
 * can be called.
 */
#include "shell/art/card_painters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/context.h"
#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"
#include "platform/render/sprite_shapes.h"
#include "shell/art/card_face_painter.h"
#include "shell/art/card_face_registry.h"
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

std::unique_ptr<SpriteImage> CardBack(const std::string& name) {
    Painter p(128, 160);
    Color c = NamedColor(name);
    Vector2 mid(64, 80);
    auto body = [&](Vector2 q) { return RoundBox(q, mid, {63, 79}, 16); };
    // The colour back of the best props runs through the rainbow; every other back is its one colour.
    if (name.find("Color") != std::string::npos)
        p.Fill(body, [](Vector2 q) { return Shade(Hue(std::fmod((q.x + q.y) / 300.f + 0.85f, 1.f)), 0.95f); });
    else
        p.Fill(body, Shade(c, 0.85f));
    p.Fill(
        [&](Vector2 q) {
            // Measures from the middle of a 24-unit period along x + y. At x + y = 12 the result
            // is -4, inside a stripe; at 0 it is 8, outside. Stripes thus cover the sums from 8 to
            // 16 in each period, and the maximum with the inner box keeps them off the rim.
            float stripe = std::abs(std::fmod(q.x + q.y, 24.f) - 12.f) - 4.f;
            return std::max(stripe, RoundBox(q, mid, {53, 69}, 8));
        },
        Color(1, 1, 1, 0.25f));
    return p.Finish({22, 22, 22, 22});
}

std::unique_ptr<SpriteImage> LevelSign(int level) {
    int n = std::clamp(level, 1, 9);
    // The canvas grows with the number of stars, 40 for each plus 8 at either end: three stars
    // give a width of 136 with centres at 28, 68 and 108.
    Painter p(40 * n + 16, 48);
    // The colour steps up with the count: pale for 1 and 2, gold for 3 and 4, orange from 5.
    Color c = n >= 5 ? Color(1, 0.5f, 0.2f) : n >= 3 ? kGold : Color(0.85f, 0.85f, 0.9f);
    for (int i = 0; i < n; ++i) {
        Vector2 centre(28.f + 40.f * i, 24);
        p.Fill([&](Vector2 q) { return Polygon(q, Star(centre, 20, 9, 5)) - 1.5f; }, Shade(c, 0.55f));
        p.Fill([&](Vector2 q) { return Polygon(q, Star(centre, 18, 8, 5)); }, c);
    }
    return p.Finish();
}

std::unique_ptr<SpriteImage> CardSign(std::string_view name) {
    if (name.rfind("Lv", 0) != 0 || name.size() <= 2) return nullptr;
    // strtol needs a terminated string, which a string_view doesn't promise, so the digits are
    // copied first.
    std::string digits(name.substr(2));
    char* end = nullptr;
    long lv = std::strtol(digits.c_str(), &end, 10);
    // The whole rest must be a number of at least 1: "Lv3x" and "Lv0" give null, while "Lv12"
    // passes and is drawn with nine stars.
    if (*end != 0 || lv < 1) return nullptr;
    return LevelSign(static_cast<int>(lv));
}

// A boss's icon ("Icons/Enemy_<theme>"): its theme's monster on a disc in the theme's colour, under a crown.
std::unique_ptr<SpriteImage> BossIcon(std::string_view icon) {
    if (icon.rfind("Enemy_", 0) != 0) return nullptr;
    const std::string name(icon);
    Painter p(128, 128);
    const Vector2 c(64, 64);
    const Color outline(0.16f, 0.12f, 0.28f, 0.9f);
    // The hash covers the whole name with its "Enemy_" prefix. Hashing only the theme would give
    // the bosses other monsters and disc colours.
    uint32_t h = Hash(name);
    p.Fill([&](Vector2 q) { return Circle(q, c, 62); }, outline);
    p.Fill([&](Vector2 q) { return Circle(q, c, 58); },
           Vertical(Shade(Hue((h % 360) / 360.f), 0.6f), Hue((h % 360) / 360.f), 128));
    // Sits 8 units below the middle of the disc to leave room for the crown, which is painted
    // afterwards and so lies in front.
    PaintMonster(p, h, {64, 56}, 0.42f);
    std::vector<Vector2> crown = {{40, 96}, {88, 96}, {96, 122}, {78, 108}, {64, 124}, {50, 108}, {32, 122}};
    p.Fill([&](Vector2 q) { return Polygon(q, crown) - 3; }, Shade(kGold, 0.55f));
    p.Fill([&](Vector2 q) { return Polygon(q, crown); }, kGold);
    return p.Finish();
}

// A painter for names that must not be empty.
eng::SpritePainter Named(std::unique_ptr<SpriteImage> (*paint)(const std::string&)) {
    // The function pointer is captured by value, so the painter stays valid after Named returns.
    return {[paint](std::string_view name, const std::function<eng::TextRenderer*()>&) {
                return name.empty() ? nullptr : paint(std::string(name));
            },
            nullptr};
}

}  // namespace

void RegisterCardArt(eng::Context& ctx) {
    auto& painters = ctx.Service<eng::SpritePainters>();
    auto& faces = ctx.Service<CardFaceRegistry>();
    painters.Register(
        "CardFace",
        {[&faces](std::string_view id,
                  const std::function<eng::TextRenderer*()>& font) -> std::unique_ptr<SpriteImage> {
             if (id.empty()) return nullptr;
             // An id without an entry is still painted, as a plain face. The font is asked for
             // only when there is an entry, because only then is there text to write.
             const CardFaceInfo* entry = faces.Find(id);
             return PaintCardFace(std::string(id), entry, entry ? font() : nullptr);
         },
         [&faces](std::string_view id) { return faces.Revision(id); }});
    // Other icons are the painters' registered in front of this one (menu pictures, portraits) or the kit's.
    painters.Register("Icons", {[](std::string_view name, const std::function<eng::TextRenderer*()>&) {
                                    // Gives null for names without the "Enemy_" prefix.
                                    return BossIcon(name);
                                },
                                nullptr});
    painters.Register("CardFrame", Named(PaintCardFrame));
    painters.Register("CardBk", Named(CardBack));
    // Needs no Named wrapper, since CardSign itself turns down an empty name.
    painters.Register("CardSign", {[](std::string_view name, const std::function<eng::TextRenderer*()>&) {
                                       return CardSign(name);
                                   },
                                   nullptr});
}

}  // namespace cr
