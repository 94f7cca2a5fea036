/*
 * Draws sprites in code, turning a path such as "Button/Green" into pixels by layering signed
 * distance shapes. Draw splits the path into a folder and a name and picks a drawing function,
 * which fills a Painter back to front and turns it into a SpriteImage with Finish. SpriteKit::Get
 * stands in front of it: a registered card face comes first, then a painter found through the
 * current context, then Draw, and last a checkerboard. Results stay in cache_ by path, and a card
 * face is redrawn in place when its registry revision differs. Image ids come from one counter
 * that all kits share.
 */
#include "platform/render/sprite_kit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/core/context.h"
#include "platform/render/text_renderer.h"

namespace eng {

namespace {

// Starts at 1 because 0 means "no id yet", which Get tests on images from outside painters. It is
// atomic so that kits on different threads can't take the same number.
std::atomic<uint64_t> nextImageId{1};

using Sdf = std::function<float(Vector2)>;

// Paints shapes given as signed distance functions (pixels, negative inside) with one pixel of
// anti-aliasing, compositing "over" in straight alpha.
class Painter {
public:
    // The width is widened to size_t before the multiplication, so the pixel count is not computed
    // in int. The image starts fully transparent.
    Painter(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Vector4(0)) {}
    int w() const { return w_; }
    int h() const { return h_; }

    // `shade` gives the colour at a point (gradients); coverage comes from `sdf`.
    void Fill(const Sdf& sdf, const std::function<Color(Vector2)>& shade) {
        // The bounds are the whole image; FillWithin clamps them, so the extra pixel it adds on
        // each side does no harm here.
        FillWithin({0, 0}, {w_, h_}, sdf, shade);
    }
    void Fill(const Sdf& sdf, Color c) {
        Fill(sdf, [c](Vector2) { return c; });
    }
    // Only pixels inside [lo, hi] (plus the anti-aliased edge) are visited: small shapes on a big image.
    void FillWithin(Vector2 lo, Vector2 hi, const Sdf& sdf, Color c) {
        FillWithin(lo, hi, sdf, [c](Vector2) { return c; });
    }
    void FillWithin(Vector2 lo, Vector2 hi, const Sdf& sdf, const std::function<Color(Vector2)>& shade) {
        // The box is widened by a pixel for the soft edge, then clamped to the image. Rows count
        // from the top while y counts from the bottom, so hi.y gives the first row and lo.y the
        // last. With a height of 320 and y from 250 to 310, y0 = 320 - 310 - 1 = 9 and y1 = 320 -
        // 250 + 1 = 71.
        int x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1);
        int x1 = std::min(w_, static_cast<int>(std::ceil(hi.x)) + 1);
        int y0 = std::max(0, h_ - static_cast<int>(std::ceil(hi.y)) - 1);
        int y1 = std::min(h_, h_ - static_cast<int>(std::floor(lo.y)) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // y up, so shapes read like the canvas; rows are flipped when the image is written.
                Vector2 p(x + 0.5f, h_ - y - 0.5f);
                // Coverage falls from 1 to 0 over the pixel that straddles the edge: a distance of
                // -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more gives 0. A shape that returns
                // a constant such as -10 therefore covers everything.
                float cov = std::clamp(0.5f - sdf(p), 0.f, 1.f);
                if (cov <= 0) continue;
                Color c = shade(p);
                // Coverage scales the alpha and leaves the colour alone, because Over expects
                // straight alpha.
                Over(px_[static_cast<size_t>(y) * w_ + x], Vector4(c.r, c.g, c.b, c.a * cov));
            }
    }
    // One pixel by image row (from the top), for stamping glyph coverage.
    void Ink(int x, int row, Color c) {
        // Drops pixels outside the image, so a glyph may overhang the edge without its caller
        // having to clip it.
        if (x < 0 || x >= w_ || row < 0 || row >= h_) return;
        Over(px_[static_cast<size_t>(row) * w_ + x], Vector4(c.r, c.g, c.b, c.a));
    }

    // Leaves the painter as it is and takes a new id on each call. The border is stored as given,
    // in the pixel units the callers below work in.
    std::unique_ptr<SpriteImage> Finish(Vector4 border = {0, 0, 0, 0}) const {
        auto img = std::make_unique<SpriteImage>();
        img->width = w_, img->height = h_, img->border = border, img->id = nextImageId++;
        img->rgba.resize(px_.size() * 4);
        // Clamping comes before the conversion so that a channel above 1 saturates instead of
        // wrapping in eight bits. A value of 0.5 becomes 127.5 and rounds to 128.
        for (size_t i = 0; i < px_.size(); ++i)
            for (int k = 0; k < 4; ++k)
                img->rgba[i * 4 + k] =
                    static_cast<uint8_t>(std::lround(std::clamp(px_[i][k], 0.f, 1.f) * 255));
        return img;
    }

private:
    static void Over(Vector4& dst, Vector4 src) {
        // The colours are weighted by their alphas and divided by the total again to get back to
        // straight alpha. White at 0.5 over opaque black gives a = 0.5 + 1 * 0.5 = 1 and a grey of
        // 0.5.
        float a = src.a + dst.a * (1 - src.a);
        // Transparent over transparent has no colour, and going on would divide by zero.
        if (a <= 0) return;
        Vector3 rgb = (Vector3(src) * src.a + Vector3(dst) * dst.a * (1 - src.a)) / a;
        dst = Vector4(rgb, a);
    }
    int w_, h_;
    std::vector<Vector4> px_;
};

// Signed distance helpers.
float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float r) {
    // Measures against a box shrunk by r, then takes r off the result, which rounds the corners
    // without changing the outer size. For half sides of 10 and r = 4, the centre gives q = (-6,
    // -6) and a distance of -6 - 4 = -10; a point 13 to the right gives q = (7, -6) and 7 - 4 = 3.
    Vector2 q = glm::abs(p - centre) - half + Vector2(r);
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
}
float Circle(Vector2 p, Vector2 c, float r) {
    return glm::length(p - c) - r;
}
float Ring(Vector2 p, Vector2 c, float r, float thickness) {
    // The thickness is centred on r: a radius of 40 and a thickness of 5 cover the distances from
    // 37.5 to 42.5.
    return std::abs(glm::length(p - c) - r) - thickness / 2;
}
float Segment(Vector2 p, Vector2 a, Vector2 b, float thickness) {
    Vector2 pa = p - a, ba = b - a;
    // h is the position of the nearest point along the segment. Clamping it to 0..1 gives round
    // ends. The two end points must differ, or this divides by zero.
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h) - thickness / 2;
}
// Any simple polygon (even-odd inside test).
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    // Works in squared distances and takes one square root at the end. The list must not be empty,
    // since the first vertex gives the starting distance.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    // j trails i and starts at the last vertex, so the closing edge is included and callers don't
    // repeat the first point. Neighbouring vertices must differ, because each edge's squared
    // length is a divisor below.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
        d = std::min(d, glm::dot(b, b));
        // Detects whether the edge crosses the horizontal line through p on one particular side of
        // it. Each crossing flips the sign, so an odd number means inside. Using >= for one end
        // and < for the other counts a vertex shared by two edges once.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
std::vector<Vector2> Star(Vector2 c, float outer, float inner, int points, float rotation = 0) {
    std::vector<Vector2> v;
    // Outer and inner vertices alternate, starting at the top and going counter-clockwise. Five
    // points make ten vertices, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        float a = math::kPi / 2 + rotation + math::kPi * static_cast<float>(i) / static_cast<float>(points);
        float r = i % 2 ? inner : outer;
        v.push_back(c + Vector2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}

Color Shade(Color c, float k) {
    // Scales the colour and keeps the alpha, so a darker shade of a translucent colour stays
    // equally translucent.
    return {c.r * k, c.g * k, c.b * k, c.a};
}
Color Mix(Color a, Color b, float t) {
    return Lerp(a, b, t);
}
Color Hue(float h, float s = 0.65f, float v = 0.9f) {
    // Wraps the hue to 0..1, so 1.25 is the same as 0.25.
    h = h - std::floor(h);
    float r = std::abs(h * 6 - 3) - 1, g = 2 - std::abs(h * 6 - 2), b = 2 - std::abs(h * 6 - 4);
    // s lifts the low channels towards v. With the defaults and h = 0, red is 0.9 while green and
    // blue are 0.9 * 0.35 = 0.315.
    auto f = [&](float x) { return v * (1 - s + s * std::clamp(x, 0.f, 1.f)); };
    return {f(r), f(g), f(b), 1};
}
uint32_t Hash(const std::string& s) {
    // This is 32-bit FNV-1a, relying on unsigned wrap-around. Unlike std::hash, its result is
    // fixed for a given string, so a name keeps its colour and its monster from run to run.
    // Changing it would change the look of everything drawn from a hash.
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}
std::function<Color(Vector2)> Vertical(Color bottom, Color top, float h) {
    // Captures by value, because the returned function outlives this call. h is the height at
    // which the top colour is reached; above it the colour stays the same.
    return [=](Vector2 p) { return Mix(bottom, top, std::clamp(p.y / h, 0.f, 1.f)); };
}

const Color kGold{1.f, 0.78f, 0.2f}, kWhite{1, 1, 1}, kDark{0.12f, 0.12f, 0.16f};
const Color kGreen{0.3f, 0.78f, 0.35f}, kRed{0.9f, 0.27f, 0.25f}, kBlue{0.25f, 0.55f, 0.95f};

// Named colours used by buttons, frames, backs and backgrounds.
Color NamedColor(const std::string& name) {
    struct Entry {
        const char* key;
        Color c;
    };
    static const Entry entries[] = {{"Green", kGreen},
                                    {"Blue", kBlue},
                                    {"Red", kRed},
                                    {"Yellow", {1.f, 0.82f, 0.25f}},
                                    {"Orange", {1.f, 0.58f, 0.2f}},
                                    {"Purple", {0.62f, 0.4f, 0.9f}},
                                    {"Gold", kGold},
                                    {"Gray", {0.6f, 0.6f, 0.64f}},
                                    {"Grey", {0.6f, 0.6f, 0.64f}},
                                    {"White", {0.96f, 0.96f, 0.96f}},
                                    {"Black", {0.15f, 0.15f, 0.18f}}};
    // The first key found anywhere in the name wins, in table order and with case respected:
    // "BlueGreen" gives green because "Green" comes first in the table. Reordering the entries can
    // change such names.
    for (auto& e : entries)
        if (name.find(e.key) != std::string::npos) return e.c;
    // Any other name, even an empty one, still gets a stable colour from its hash.
    return Hue(static_cast<float>(Hash(name) % 360) / 360.f);
}

// Declared ahead because the "Enemy_" icons in MenuIcon use it before its definition.
void Monster(Painter& p, uint32_t h, Vector2 m, float scale);

// Icons of the menu's buttons and the level strip, drawn on a 128 x 128 painter; false for other names.
bool MenuIcon(Painter& p, const std::string& name) {
    const Vector2 c(64, 64);
    // Many icons start with this colour on a slightly enlarged copy of their shape. Subtracting n
    // from a distance grows the shape by n pixels and adding n shrinks it, so "- 3" before the
    // real shape leaves a three-pixel rim.
    const Color outline(0.16f, 0.12f, 0.28f, 0.9f);
    if (name == "Gear") {
        // cos(a * 8) makes eight teeth. Multiplying by 3 and clamping flattens their tops and
        // gaps, so the outer radius moves between 44 - 7 = 37 and 44 + 7 = 51. The max cuts out
        // the hole of radius 20, and grow widens the rim both outwards and into the hole.
        auto gear = [&](Vector2 q, float grow) {
            Vector2 d = q - c;
            float a = std::atan2(d.y, d.x);
            float teeth = std::clamp(std::cos(a * 8) * 3.f, -1.f, 1.f) * 7;
            return std::max(glm::length(d) - (44 + teeth) - grow, 20 - grow - glm::length(d));
        };
        p.Fill([&](Vector2 q) { return gear(q, 4); }, outline);
        p.Fill([&](Vector2 q) { return gear(q, 0); }, Vertical(Color(0.75f, 0.78f, 0.85f), kWhite, 128));
    } else if (name == "Medal") {
        p.Fill([&](Vector2 q) { return Polygon(q, {{34, 120}, {58, 120}, {70, 70}, {50, 66}}); }, kRed);
        p.Fill([&](Vector2 q) { return Polygon(q, {{94, 120}, {70, 120}, {58, 70}, {78, 66}}); }, kBlue);
        p.Fill([&](Vector2 q) { return Circle(q, {64, 50}, 40); }, Shade(kGold, 0.6f));
        p.Fill([&](Vector2 q) { return Circle(q, {64, 50}, 35); }, Vertical(kGold, {1, 0.93f, 0.6f}, 90));
        p.Fill([&](Vector2 q) { return Polygon(q, Star({64, 50}, 22, 9, 5)); }, Shade(kGold, 0.75f));
    } else if (name == "Book") {
        p.Fill([&](Vector2 q) { return RoundBox(q, c, {50, 44}, 8) - 3; }, outline);
        p.Fill([&](Vector2 q) { return RoundBox(q, {40, 64}, {26, 42}, 6); }, Color(0.95f, 0.45f, 0.3f));
        p.Fill([&](Vector2 q) { return RoundBox(q, {88, 64}, {26, 42}, 6); }, Color(0.3f, 0.6f, 0.95f));
        p.Fill([&](Vector2 q) { return RoundBox(q, {40, 66}, {18, 30}, 4); }, Color(1, 0.95f, 0.85f));
        p.Fill([&](Vector2 q) { return RoundBox(q, {88, 66}, {18, 30}, 4); }, Color(1, 0.95f, 0.85f));
        p.Fill([&](Vector2 q) { return Polygon(q, Star({88, 66}, 14, 6, 5)); }, kGold);
        p.Fill([&](Vector2 q) { return Circle(q, {40, 70}, 10); }, kGreen);
    } else if (name == "Scroll") {
        Color paper(1, 0.93f, 0.75f);
        p.Fill([&](Vector2 q) { return RoundBox(q, c, {38, 48}, 6) - 3; }, outline);
        p.Fill([&](Vector2 q) { return RoundBox(q, c, {38, 48}, 6); }, paper);
        p.Fill([&](Vector2 q) { return RoundBox(q, {64, 110}, {46, 8}, 8); }, Shade(paper, 0.8f));
        p.Fill([&](Vector2 q) { return RoundBox(q, {64, 18}, {46, 8}, 8); }, Shade(paper, 0.8f));
        for (int i = 0; i < 3; ++i) {
            // The three rows sit at y = 86, 64 and 42. Each has a tick made of two segments and a
            // line beside it.
            float y = 86 - i * 22.f;
            p.Fill([&](Vector2 q) { return Segment(q, {34, y}, {44, y - 8}, 6); }, kGreen);
            p.Fill([&](Vector2 q) { return Segment(q, {44, y - 8}, {52, y + 6}, 6); }, kGreen);
            p.Fill([&](Vector2 q) { return Segment(q, {62, y}, {92, y}, 6); }, Shade(paper, 0.55f));
        }
    } else if (name == "CardFrame") {
        p.Fill([&](Vector2 q) { return RoundBox(q, {54, 66}, {30, 40}, 8) - 3; }, outline);
        p.Fill([&](Vector2 q) { return RoundBox(q, {54, 66}, {30, 40}, 8); }, Color(0.6f, 0.85f, 1));
        p.Fill([&](Vector2 q) { return RoundBox(q, {76, 60}, {30, 40}, 8) - 3; }, outline);
        // max(a, -b) keeps what is inside a and outside b, which makes a hollow frame here. The
        // blue card painted before it shows through the opening.
        p.Fill(
            [&](Vector2 q) {
                return std::max(RoundBox(q, {76, 60}, {30, 40}, 8), -RoundBox(q, {76, 60}, {20, 30}, 4));
            },
            Vertical(Shade(kGold, 0.7f), {1, 0.92f, 0.5f}, 128));
        p.Fill([&](Vector2 q) { return Polygon(q, Star({76, 60}, 14, 6, 5)); }, Color(1, 0.6f, 0.25f));
    } else if (name == "Arcade") {
        p.Fill([&](Vector2 q) { return Ring(q, {64, 72}, 38, 8); }, Color(1, 0.45f, 0.55f));
        for (int i = 0; i < 6; ++i) {
            // Six spokes, 60 degrees apart. The same index divided by 6 spreads the hues of the
            // cabins evenly round the colour wheel.
            float a = math::kPi * i / 3.f;
            Vector2 e = Vector2(64, 72) + Vector2(std::cos(a), std::sin(a)) * 38.f;
            p.Fill([&](Vector2 q) { return Segment(q, {64, 72}, e, 4); }, Color(1, 0.8f, 0.85f));
            p.Fill([&](Vector2 q) { return Circle(q, e, 9); }, Hue(i / 6.f, 0.6f, 1));
        }
        p.Fill(
            [&](Vector2 q) {
                return Polygon(q, {{40, 10}, {88, 10}, {64, 72}}) + 1;
            },
            Color(0.45f, 0.3f, 0.65f));
        p.Fill([&](Vector2 q) { return Circle(q, {64, 72}, 9); }, kWhite);
    } else if (name == "Upgrade") {
        std::vector<Vector2> arrow = {{40, 14}, {88, 14}, {88, 62}, {112, 62}, {64, 116}, {16, 62}, {40, 62}};
        p.Fill([&](Vector2 q) { return Polygon(q, arrow) - 4; }, outline);
        p.Fill([&](Vector2 q) { return Polygon(q, arrow); },
               Vertical(Shade(kGreen, 0.8f), {0.7f, 1, 0.6f}, 128));
    } else if (name == "Roster") {
        Color skin(1, 0.84f, 0.68f);
        p.Fill([&](Vector2 q) { return RoundBox(q, {64, 24}, {40, 22}, 20) - 3; }, outline);
        p.Fill([&](Vector2 q) { return RoundBox(q, {64, 24}, {40, 22}, 20); }, Color(0.35f, 0.6f, 1));
        p.Fill([&](Vector2 q) { return Circle(q, {64, 72}, 29); }, outline);
        p.Fill([&](Vector2 q) { return Circle(q, {64, 72}, 26); }, skin);
        // The second term is negative only above y = 76, so the max keeps the upper part of the
        // circle as hair and leaves the face free.
        p.Fill(
            [&](Vector2 q) {
                return std::max(Circle(q, {64, 80}, 28), 76 - q.y);
            },
            Color(0.45f, 0.28f, 0.15f));
        p.Fill([&](Vector2 q) { return Circle(q, {54, 70}, 4); }, kDark);
        p.Fill([&](Vector2 q) { return Circle(q, {74, 70}, 4); }, kDark);
        p.Fill(
            [&](Vector2 q) {
                return Polygon(q,
                               {{38, 100}, {90, 100}, {98, 122}, {80, 110}, {64, 124}, {48, 110}, {30, 122}});
            },
            kGold);
    } else if (name == "Pin") {
        // The min joins the two shapes into one distance, so the white rim below follows the joint
        // outline and doesn't cut across where circle and triangle meet.
        auto pin = [&](Vector2 q) {
            return std::min(Circle(q, {64, 80}, 34), Polygon(q, {{36, 64}, {92, 64}, {64, 8}}));
        };
        p.Fill([&](Vector2 q) { return pin(q) - 4; }, kWhite);
        p.Fill(pin, Vertical(Shade(kRed, 0.8f), {1, 0.5f, 0.45f}, 128));
        p.Fill([&](Vector2 q) { return Circle(q, {64, 82}, 13); }, kWhite);
    } else if (name.rfind("Enemy_", 0) == 0) {
        // A boss: its theme's monster on a disc in the theme's colour, under a crown.
        uint32_t h = Hash(name);
        p.Fill([&](Vector2 q) { return Circle(q, c, 62); }, outline);
        // The disc takes its hue from h % 360, while Monster takes the body's from h / 360, so the
        // two vary separately and the monster is not tied to its background's colour.
        p.Fill([&](Vector2 q) { return Circle(q, c, 58); },
               Vertical(Shade(Hue((h % 360) / 360.f), 0.6f), Hue((h % 360) / 360.f), 128));
        // Drawn after the disc and before the crown, so that the crown overlaps the head.
        Monster(p, h, {64, 56}, 0.42f);
        std::vector<Vector2> crown = {{40, 96},  {88, 96},  {96, 122}, {78, 108},
                                      {64, 124}, {50, 108}, {32, 122}};
        p.Fill([&](Vector2 q) { return Polygon(q, crown) - 3; }, Shade(kGold, 0.55f));
        p.Fill([&](Vector2 q) { return Polygon(q, crown); }, kGold);
    } else {
        return false;
    }
    return true;
}

std::unique_ptr<SpriteImage> Icon(const std::string& name) {
    Painter p(128, 128);
    const Vector2 c(64, 64);
    if (name == "Coin") {
        p.Fill([&](Vector2 q) { return Circle(q, c, 58); }, Shade(kGold, 0.75f));
        // The face is smaller than the rim and raised by 3, which leaves 3 pixels of dark rim at
        // the top and 9 at the bottom and makes the coin look thick.
        p.Fill([&](Vector2 q) { return Circle(q, c + Vector2(0, 3), 52); },
               Vertical(kGold, {1, 0.92f, 0.55f}, 128));
        p.Fill([&](Vector2 q) { return Ring(q, c + Vector2(0, 3), 40, 5); }, Shade(kGold, 0.8f));
        p.Fill([&](Vector2 q) { return Polygon(q, Star(c + Vector2(0, 3), 26, 11, 5)); }, Shade(kGold, 0.8f));
    } else if (name == "Gem" || name == "Diamond") {
        std::vector<Vector2> gem = {{20, 84}, {42, 110}, {86, 110}, {108, 84}, {64, 16}};
        // The whole outline goes down first in the darkest blue, and the lighter facets are
        // painted over it.
        p.Fill([&](Vector2 q) { return Polygon(q, gem); }, Color(0.2f, 0.6f, 0.95f));
        p.Fill(
            [&](Vector2 q) {
                return Polygon(q, {{20, 84}, {108, 84}, {64, 16}});
            },
            Color(0.35f, 0.75f, 1));
        p.Fill([&](Vector2 q) { return Polygon(q, {{42, 84}, {86, 84}, {64, 16}}); }, Color(0.65f, 0.9f, 1));
        p.Fill(
            [&](Vector2 q) {
                return Polygon(q, {{42, 110}, {86, 110}, {74, 84}, {54, 84}});
            },
            Color(0.8f, 0.96f, 1));
    } else if (name == "Key") {
        Color k(0.98f, 0.75f, 0.2f);
        p.Fill([&](Vector2 q) { return Ring(q, {40, 84}, 22, 12); }, k);
        p.Fill([&](Vector2 q) { return Segment(q, {56, 68}, {108, 16}, 12); }, k);
        p.Fill([&](Vector2 q) { return Segment(q, {92, 32}, {104, 44}, 10); }, k);
        p.Fill([&](Vector2 q) { return Segment(q, {80, 44}, {90, 54}, 10); }, k);
    } else if (name == "Lock") {
        p.Fill(
            [&](Vector2 q) {
                // The huge distance removes the ring below y = 60 and leaves an arch. The body
                // painted next reaches up to y = 42 + 32 = 74 and hides the cut ends.
                return q.y < 60 ? 1e9f : Ring(q, {64, 72}, 26, 12);
            },
            Color(0.7f, 0.72f, 0.78f));
        p.Fill(
            [&](Vector2 q) {
                return RoundBox(q, {64, 42}, {42, 32}, 10);
            },
            Vertical(Shade(kGold, 0.8f), kGold, 80));
        p.Fill(
            [&](Vector2 q) {
                return std::min(Circle(q, {64, 48}, 9), RoundBox(q, {64, 32}, {4, 12}, 2));
            },
            kDark);
    } else if (name == "Tick" || name == "Check") {
        p.Fill([&](Vector2 q) { return Circle(q, c, 58); }, kGreen);
        p.Fill(
            [&](Vector2 q) {
                return std::min(Segment(q, {36, 66}, {56, 44}, 14), Segment(q, {56, 44}, {94, 86}, 14));
            },
            kWhite);
    } else if (name == "Video" || name == "VideoBadge" || name == "Ad") {
        p.Fill([&](Vector2 q) { return RoundBox(q, c, {56, 42}, 14); }, Color(0.95f, 0.35f, 0.5f));
        p.Fill([&](Vector2 q) { return Polygon(q, {{50, 40}, {50, 88}, {90, 64}}); }, kWhite);
    } else if (name.rfind("Arrow", 0) == 0) {
        std::vector<Vector2> right = {{14, 50}, {70, 50}, {70, 22}, {116, 64}, {70, 106}, {70, 78}, {14, 78}};
        // A name that starts with "Arrow" but is not one of these three keeps an angle of 0 and
        // points right.
        float angle = name == "ArrowLeft"   ? math::kPi
                      : name == "ArrowUp"   ? math::kPi / 2
                      : name == "ArrowDown" ? -math::kPi / 2
                                            : 0;
        // Turns the points about the centre, counter-clockwise for positive angles. For "ArrowUp"
        // the tip at (116, 64) is (52, 0) from the centre, becomes (0, 52) and lands at (64, 116).
        for (auto& v : right) {
            Vector2 d = v - c;
            v = c + Vector2(d.x * std::cos(angle) - d.y * std::sin(angle),
                            d.x * std::sin(angle) + d.y * std::cos(angle));
        }
        p.Fill([&](Vector2 q) { return Polygon(q, right) - 2; }, Shade(kGold, 0.7f));
        p.Fill([&](Vector2 q) { return Polygon(q, right) + 3; }, Color(1, 0.9f, 0.4f));
    } else if (name == "Hand" || name == "Finger") {
        Color skin(1, 0.85f, 0.7f), line(0.45f, 0.3f, 0.2f);
        // The palm and the fingers are joined before grow is applied, so the darker outline runs
        // round the whole hand and not between its parts.
        auto hand = [&](Vector2 q, float grow) {
            float d = RoundBox(q, {64, 38}, {30, 28}, 14);
            d = std::min(d, Segment(q, {52, 60}, {52, 112}, 20));
            d = std::min(d, Segment(q, {70, 58}, {72, 76}, 17));
            d = std::min(d, Segment(q, {86, 54}, {88, 70}, 16));
            d = std::min(d, Segment(q, {36, 40}, {24, 62}, 15));
            return d - grow;
        };
        p.Fill([&](Vector2 q) { return hand(q, 3); }, line);
        p.Fill([&](Vector2 q) { return hand(q, 0); }, skin);
    } else if (name == "Star") {
        p.Fill([&](Vector2 q) { return Polygon(q, Star(c, 60, 26, 5)) - 2; }, Shade(kGold, 0.7f));
        p.Fill([&](Vector2 q) { return Polygon(q, Star(c, 54, 23, 5)); },
               Vertical(kGold, {1, 0.95f, 0.6f}, 128));
    } else if (name == "Close") {
        p.Fill([&](Vector2 q) { return Circle(q, c, 58); }, kRed);
        p.Fill(
            [&](Vector2 q) {
                return std::min(Segment(q, {40, 40}, {88, 88}, 14), Segment(q, {40, 88}, {88, 40}, 14));
            },
            kWhite);
    } else if (name == "Plus") {
        p.Fill([&](Vector2 q) { return Circle(q, c, 58); }, kGreen);
        p.Fill(
            [&](Vector2 q) {
                return std::min(Segment(q, {64, 34}, {64, 94}, 14), Segment(q, {34, 64}, {94, 64}, 14));
            },
            kWhite);
    } else if (name == "Heart") {
        auto heart = [&](Vector2 q) {
            // Two circles make the lobes and a triangle the point. Joined in one distance, they
            // are filled once, with no seams.
            return std::min({Circle(q, {44, 78}, 28), Circle(q, {84, 78}, 28),
                             Polygon(q, {{18, 70}, {110, 70}, {64, 14}})});
        };
        p.Fill(heart, kRed);
    } else if (!MenuIcon(p, name)) {
        // MenuIcon paints nothing when it returns false, so p is still blank and can be dropped.
        return nullptr;
    }
    return p.Finish();
}

std::unique_ptr<SpriteImage> RoundedPanel(Color fill, Color edge, int size, float radius, float edgeWidth) {
    Painter p(size, size);
    // Half the size less one pixel leaves a margin in which the anti-aliased edge can fade out.
    Vector2 c(size / 2.f), half(size / 2.f - 1);
    p.Fill([&](Vector2 q) { return RoundBox(q, c, half, radius); }, edge);
    // The inset fill takes edgeWidth off its radius too, so the corners stay concentric. It goes
    // over the edge colour, so a fill with an alpha of 0.9 on an opaque edge ends up opaque,
    // tinted slightly by the edge.
    p.Fill([&](Vector2 q) { return RoundBox(q, c, half - Vector2(edgeWidth), radius - edgeWidth); }, fill);
    // The corner ends radius + 1 pixels in, counting the one-pixel margin, so this border holds
    // the whole curve: 22 for a radius of 20.
    float b = radius + 2;
    return p.Finish({b, b, b, b});
}

std::unique_ptr<SpriteImage> Button(Color base) {
    Painter p(96, 96);
    Vector2 c(48, 48);
    // The darker base spans y = 1 to 95 and the face painted next spans 9 to 95, so eight pixels
    // of it show below as the button's thickness.
    p.Fill([&](Vector2 q) { return RoundBox(q, c, {47, 47}, 26); }, Shade(base, 0.6f));
    p.Fill(
        [&](Vector2 q) {
            return RoundBox(q, c + Vector2(0, 4), {45, 43}, 24);
        },
        Vertical(base, Mix(base, kWhite, 0.35f), 96));
    p.Fill([&](Vector2 q) { return RoundBox(q, {48, 74}, {34, 8}, 8); }, Color(1, 1, 1, 0.25f));
    // The base's corner ends 27 pixels in, so a border of 30 keeps it whole.
    return p.Finish({30, 30, 30, 30});
}

// The monster: a body of one of several shapes, eyes, and a mouth, so faces differ at a glance. Drawn at
// `m` and `scale` times its full size.
void Monster(Painter& p, uint32_t h, Vector2 m, float scale) {
    // Hue, shape and number of eyes use different parts of the hash, and the card background uses
    // h % 360, so these features are not locked together.
    Color body = Hue(static_cast<float>((h / 360) % 360) / 360.f, 0.7f, 0.85f);
    const float s = scale;
    // These bounds must hold any body with its outline. The triangle reaches furthest, 92 + 8 + 4
    // = 104 times s above m; a taller shape would be cut off at 110.
    const Vector2 lo = m - Vector2(110 * s), hi = m + Vector2(110 * s);
    int shape = static_cast<int>((h >> 12) % 4);
    // The functions below hold m and s by reference, which is fine while bodySdf stays inside this
    // call. It must not be stored for later.
    Sdf bodySdf;
    switch (shape) {
        case 0:
            bodySdf = [&](Vector2 q) { return Circle(q, m, 78 * s); };
            break;
        case 1:
            bodySdf = [&](Vector2 q) { return RoundBox(q, m, Vector2(76, 70) * s, 30 * s); };
            break;
        case 2:
            bodySdf = [&](Vector2 q) { return Polygon(q, Star(m, 96 * s, 64 * s, 7)) + 0; };
            break;
        default:
            bodySdf = [&](Vector2 q) {
                // Taking 8 * s off the distance grows the triangle and rounds its sharp corners.
                return Polygon(q, {{m.x - 80 * s, m.y - 64 * s},
                                   {m.x + 80 * s, m.y - 64 * s},
                                   {m.x, m.y + 92 * s}}) -
                       8 * s;
            };
            break;
    }
    p.FillWithin(
        lo, hi, [&](Vector2 q) { return bodySdf(q) - 4 * s; }, Shade(body, 0.5f));
    // The gradient is measured over 320 pixels from the bottom of the image, not over the body, so
    // the tint depends on where the monster stands and not on scale.
    p.FillWithin(lo, hi, bodySdf, Vertical(Shade(body, 0.8f), Mix(body, kWhite, 0.3f), 320));
    // Gives one to three eyes.
    int eyes = 1 + static_cast<int>((h >> 20) % 3);
    for (int e = 0; e < eyes; ++e) {
        // Eyes are 40 * s apart and centred on m.x: two sit at -20 and 20, three at -40, 0 and 40,
        // each times s.
        float x = m.x + (eyes == 1 ? 0.f : (e - (eyes - 1) / 2.f) * 40.f * s);
        p.FillWithin(
            lo, hi,
            [&](Vector2 q) {
                return Circle(q, {x, m.y + 16 * s}, 15 * s);
            },
            kWhite);
        // The pupil sits slightly right of and below the eye's centre, and has to follow the white
        // or it would be covered.
        p.FillWithin(
            lo, hi,
            [&](Vector2 q) {
                return Circle(q, {x + 3 * s, m.y + 14 * s}, 7 * s);
            },
            kDark);
    }
    p.FillWithin(
        lo, hi,
        [&](Vector2 q) { return Segment(q, m + Vector2(-22, -26) * s, m + Vector2(22, -26) * s, 8 * s); },
        kDark);
}

Color CardBackground(uint32_t h) {
    // Used by both kinds of card face, so an id keeps its background when it becomes registered.
    return Hue(static_cast<float>(h % 360) / 360.f, 0.45f, 0.95f);
}

std::unique_ptr<SpriteImage> CardFace(const std::string& id) {
    Painter p(256, 320);
    uint32_t h = Hash(id);
    Color bg = CardBackground(h);
    p.Fill(
        [&](Vector2 q) {
            return RoundBox(q, {128, 160}, {127, 159}, 20);
        },
        Vertical(Shade(bg, 0.7f), bg, 320));
    // Adding 60 shrinks the circle to a radius of 90, which leaves a faint dark mound under the
    // monster, up to y = 110.
    p.Fill([&](Vector2 q) { return Circle(q, {128, 20}, 150) + 60; }, Color(0, 0, 0, 0.15f));
    Monster(p, h, {128, 150}, 1);
    return p.Finish();
}

// Writes `text` centred in the box at `origin` (lower-left, y up) of `size`, at the largest whole pixel size
// up to `maxPx` that fits, with a drop shadow so it reads on any picture.
void Write(Painter& p, TextRenderer& font, std::string_view text, Vector2 origin, Vector2 size, int maxPx,
           Color c) {
    TextLayoutRequest r;
    r.text = text;
    r.fontSize = static_cast<float>(maxPx);
    r.boxSize = size;
    r.alignment = TextAnchor::MiddleCenter;
    r.wrap = false;
    r.bestFit = true;
    // Keeps the minimum from exceeding the maximum when a caller asks for less than 8 pixels.
    r.minFontSize = std::min(8, maxPx);
    r.maxFontSize = maxPx;
    TextLayout layout = font.Layout(r);
    const GlyphAtlas& atlas = font.atlas();
    constexpr float kAtlas = GlyphAtlas::kSize;
    // Copies the laid-out glyphs from the atlas with an offset and a colour. It runs once for the
    // shadow and once for the text, over the same layout.
    auto stamp = [&](Vector2 offset, Color ink) {
        for (const GlyphQuad& g : layout.glyphs) {
            // Texture coordinates run from 0 to 1, so multiplying by the atlas size gives pixels.
            // Rounding matters because the float product may fall just short of a whole number,
            // and truncating would then pick the neighbouring column or row.
            int ax = static_cast<int>(std::lround(g.uv.x * kAtlas)),
                ay = static_cast<int>(std::lround(g.uv.y * kAtlas));
            int w = static_cast<int>(std::lround(g.uv.width * kAtlas));
            int gh = static_cast<int>(std::lround(g.uv.height * kAtlas));
            // Box units are pixels here (pixel scale 1, whole sizes); the glyph's top edge gives its first
            // row.
            int left = static_cast<int>(std::lround(origin.x + g.rect.x + offset.x));
            // Turns a height above the bottom into a row from the top. On a 320-pixel image, an
            // origin at 16 with the glyph's top 30 above it gives row 320 - 46 = 274.
            int top = p.h() - static_cast<int>(std::lround(origin.y + g.rect.y + g.rect.height + offset.y));
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < w; ++x) {
                    uint8_t a = atlas.alpha[static_cast<size_t>(ay + y) * GlyphAtlas::kSize + ax + x];
                    // The atlas value scales the ink's alpha, so the shadow at 0.75 with a
                    // coverage of 128 is laid on at about 0.38.
                    if (a) p.Ink(left + x, top + y, Color(ink.r, ink.g, ink.b, ink.a * a / 255.f));
                }
        }
    };
    // The shadow goes down first, to the right and below, so that the text covers it.
    stamp({1.5f, -1.5f}, Color(0, 0, 0, 0.75f));
    stamp({0, 0}, c);
}

// Stat icons, about 2r across: a heart (hp), a sword (atk), a shield (def).
void StatIcon(Painter& p, int kind, Vector2 c, float r) {
    // The shapes are given as fractions of r, so they scale with it. The sword reaches furthest,
    // about 1.06 * r, so 1.2 * r leaves room for it.
    const Vector2 lo = c - Vector2(1.2f * r), hi = c + Vector2(1.2f * r);
    if (kind == 0) {
        p.FillWithin(
            lo, hi,
            [&](Vector2 q) {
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
        // The same shield shrunk by 0.3 * r, in a lighter blue, so the darker one remains as its
        // rim.
        p.FillWithin(
            lo, hi, [&](Vector2 q) { return Polygon(q, shield) + 0.3f * r; }, Mix(kBlue, kWhite, 0.4f));
    }
}

// A registered card: the frame in its colour, the monster in a window, a top band with the name and the
// level marks, and a bottom band with the three stats. The bottom band is opaque and drawn from the stats
// alone, so two cards with the same stats show the same band.
std::unique_ptr<SpriteImage> RegisteredCardFace(const std::string& id, const CardFaceInfo& info,
                                                TextRenderer* font) {
    Painter p(256, 320);
    // The same hash as in CardFace, so registering a card keeps its monster and background
    // colours.
    uint32_t h = Hash(id);
    Color frame = info.frameColor;
    // The given colour's alpha is ignored, so the frame stays opaque.
    frame.a = 1;
    // Strips the ten characters of "CardFrame/", so "CardFrame/Gold" and "Gold" mean the same.
    // Without this, a name with no known colour would hash differently in its two forms.
    std::string frameName = info.frame.rfind("CardFrame/", 0) == 0 ? info.frame.substr(10) : info.frame;
    // A named frame is mixed half and half with frameColor; with no name, frameColor is used
    // alone.
    if (!frameName.empty()) frame = Mix(frame, NamedColor(frameName), 0.5f);
    const Vector2 mid(128, 160);
    p.Fill(
        [&](Vector2 q) {
            return RoundBox(q, mid, {127, 159}, 20);
        },
        Vertical(Shade(frame, 0.65f), Mix(frame, kWhite, 0.3f), 320));
    // The absolute value turns the filled box into its outline, and taking 1 off makes that a line
    // two pixels wide.
    p.Fill([&](Vector2 q) { return std::abs(RoundBox(q, mid, {120, 152}, 15)) - 1; }, Color(1, 1, 1, 0.55f));
    Color bg = CardBackground(h);
    p.Fill([&](Vector2 q) { return RoundBox(q, mid, {116, 148}, 12); }, Vertical(Shade(bg, 0.7f), bg, 320));
    // The max keeps the mound inside the window, so it doesn't darken the frame.
    p.Fill(
        [&](Vector2 q) {
            return std::max(Circle(q, {128, 20}, 150) + 60, RoundBox(q, mid, {116, 148}, 12));
        },
        Color(0, 0, 0, 0.15f));
    // Smaller than on a plain card and set about midway between the two bands, whose inner edges
    // are at y = 84 and 252. The bands are painted afterwards and cover what reaches them.
    Monster(p, h, {128, 167}, 0.78f);

    const Color band(0.1f, 0.1f, 0.14f, 0.85f);
    p.FillWithin(
        {14, 250}, {242, 310},
        [&](Vector2 q) {
            return RoundBox(q, {128, 280}, {112, 28}, 10);
        },
        band);
    // At least one mark and at most five are drawn, whatever the level, so the row fits its band.
    int marks = std::clamp(info.level, 1, 5);
    for (int i = 0; i < marks; ++i) {
        // Marks are 22 pixels apart and centred on x = 128: two sit at 117 and 139, three at 106,
        // 128 and 150.
        Vector2 c(128 + (static_cast<float>(i) - (marks - 1) / 2.f) * 22.f, 262);
        const Vector2 lo = c - Vector2(12), hi = c + Vector2(12);
        // The points are computed once per mark, outside the per-pixel functions. The bounds of 12
        // hold the outer radius of 10 plus the one-pixel rim.
        const std::vector<Vector2> edge = Star(c, 10, 4.5f, 5), star = Star(c, 9, 4, 5);
        p.FillWithin(
            lo, hi, [&](Vector2 q) { return Polygon(q, edge) - 1; }, Shade(kGold, 0.5f));
        p.FillWithin(
            lo, hi, [&](Vector2 q) { return Polygon(q, star); }, kGold);
    }
    p.FillWithin(
        {14, 10}, {242, 86},
        [&](Vector2 q) {
            return RoundBox(q, {128, 48}, {112, 36}, 10);
        },
        Color(0.1f, 0.1f, 0.14f, 1));
    // Labels, values and the kinds StatIcon knows share one order: hp, atk, def. A change to one
    // needs the same change in the others.
    static const char* const kLabels[] = {"生命", "攻击", "防御"};
    const int values[] = {info.hp, info.atk, info.def};
    for (int k = 0; k < 3; ++k) {
        // The columns are centred at x = 54, 128 and 202.
        float cx = 128 + static_cast<float>(k - 1) * 74.f;
        StatIcon(p, k, {cx - 22, 70}, 8);
        // Without a font the icons are still drawn and only the text is left out.
        if (!font) continue;
        Write(p, *font, kLabels[k], {cx - 12, 60}, {44, 20}, 15, Color(0.8f, 0.82f, 0.88f));
        Write(p, *font, std::to_string(values[k]), {cx - 36, 16}, {72, 40}, 26, kWhite);
    }
    // The box starts at y = 279, above the level marks, whose tips end near y = 273. A long name
    // shrinks to fit.
    if (font) Write(p, *font, info.name, {24, 279}, {208, 30}, 24, kWhite);
    return p.Finish();
}

std::unique_ptr<SpriteImage> CardFrame(const std::string& name) {
    Painter p(128, 160);
    Color c = NamedColor(name);
    Vector2 mid(64, 80);
    // The middle is cut out and stays transparent, so a picture placed behind the frame shows
    // through.
    p.Fill(
        [&](Vector2 q) {
            return std::max(RoundBox(q, mid, {63, 79}, 16), -RoundBox(q, mid, {53, 69}, 8));
        },
        Vertical(Shade(c, 0.7f), Mix(c, kWhite, 0.3f), 160));
    p.Fill([&](Vector2 q) { return Ring(q, {64, 152}, 6, 3); }, Mix(c, kWhite, 0.6f));
    return p.Finish({22, 22, 22, 22});
}

std::unique_ptr<SpriteImage> CardBack(const std::string& name) {
    Painter p(128, 160);
    Color c = NamedColor(name);
    Vector2 mid(64, 80);
    p.Fill([&](Vector2 q) { return RoundBox(q, mid, {63, 79}, 16); }, Shade(c, 0.85f));
    p.Fill(
        [&](Vector2 q) {
            // A repeating diagonal pattern: the value is negative while (x + y) modulo 24 lies
            // between 8 and 16, so a third of each period is striped. The max below confines the
            // stripes to the inner panel.
            float stripe = std::abs(std::fmod(q.x + q.y, 24.f) - 12.f) - 4.f;
            return std::max(stripe, RoundBox(q, mid, {53, 69}, 8));
        },
        Color(1, 1, 1, 0.25f));
    return p.Finish({22, 22, 22, 22});
}

std::unique_ptr<SpriteImage> LevelSign(int level) {
    // Levels above 9 show nine stars, which also bounds the width of the image.
    int n = std::clamp(level, 1, 9);
    // Each star takes 40 pixels, with 8 to spare at either end. Three stars give a width of 136
    // with centres at 28, 68 and 108, so the row is symmetrical.
    Painter p(40 * n + 16, 48);
    // One or two stars are silver, three or four gold, five or more orange.
    Color c = n >= 5 ? Color(1, 0.5f, 0.2f) : n >= 3 ? kGold : Color(0.85f, 0.85f, 0.9f);
    for (int i = 0; i < n; ++i) {
        Vector2 centre(28.f + 40.f * i, 24);
        p.Fill([&](Vector2 q) { return Polygon(q, Star(centre, 20, 9, 5)) - 1.5f; }, Shade(c, 0.55f));
        p.Fill([&](Vector2 q) { return Polygon(q, Star(centre, 18, 8, 5)); }, c);
    }
    return p.Finish();
}

std::unique_ptr<SpriteImage> Background(const std::string& name) {
    Painter p(64, 128);
    Color c = NamedColor(name);
    // The constant distance covers every pixel, so the gradient fills the image to its corners
    // with no soft edge.
    p.Fill([](Vector2) { return -10.f; }, Vertical(Shade(c, 0.55f), Mix(c, kWhite, 0.25f), 128));
    return p.Finish();
}

std::unique_ptr<SpriteImage> Particle(const std::string& name) {
    // A name other than the ones tested here, or none, gives a soft dot whose alpha falls in a
    // straight line from the centre: 0.5 at 15 pixels, 0 at 30.
    Painter p(64, 64);
    Vector2 c(32, 32);
    if (name == "Star" || name == "Sparkle")
        p.Fill([&](Vector2 q) { return Polygon(q, Star(c, 30, 7, 4)); }, kWhite);
    else if (name == "Ring")
        p.Fill([&](Vector2 q) { return Ring(q, c, 24, 6); }, kWhite);
    else
        p.Fill([&](Vector2 q) { return Circle(q, c, 30); },
               [&](Vector2 q) { return Color(1, 1, 1, std::clamp(1 - glm::length(q - c) / 30, 0.f, 1.f)); });
    return p.Finish();
}

std::unique_ptr<SpriteImage> Placeholder() {
    Painter p(32, 32);
    p.Fill([](Vector2) { return -10.f; },
           [](Vector2 q) {
               // Checks are 8 pixels wide: at (12, 3) the sum is 1 + 0, which is odd, so the pixel
               // is magenta.
               bool odd = (static_cast<int>(q.x) / 8 + static_cast<int>(q.y) / 8) % 2;
               return odd ? Color(1, 0, 1) : Color(0.1f, 0.1f, 0.1f);
           });
    auto img = p.Finish();
    // Lets a caller tell this image from a real one without looking at its pixels.
    img->placeholder = true;
    return img;
}

std::unique_ptr<SpriteImage> Draw(const std::string& path) {
    // Splits at the first slash, so later ones stay in the name. Without a slash the whole path is
    // the folder and the name is empty, which most folders below refuse. Null means that nothing
    // here draws the path.
    size_t slash = path.find('/');
    std::string folder = path.substr(0, slash);
    std::string name = slash == std::string::npos ? "" : path.substr(slash + 1);
    if (folder == "Icons") return Icon(name);
    if (folder == "CardFace" && !name.empty()) return CardFace(name);
    if (folder == "CardFrame" && !name.empty()) return CardFrame(name);
    if (folder == "CardBk" && !name.empty()) return CardBack(name);
    if (folder == "CardSign" && name.rfind("Lv", 0) == 0 && name.size() > 2) {
        char* end = nullptr;
        // The whole rest of the name must be a number: "Lv3" passes, while "Lv3x" stops at the x
        // and is refused, as is "Lv0". "Lv12" is accepted and drawn with nine stars.
        long lv = std::strtol(name.c_str() + 2, &end, 10);
        if (*end == 0 && lv >= 1) return LevelSign(static_cast<int>(lv));
        return nullptr;
    }
    if (folder == "Button" && !name.empty()) return Button(NamedColor(name));
    if (folder == "Badge" && !name.empty()) {
        Painter p(64, 64);
        // The white disc is 4 pixels wider than the coloured one, which leaves a white ring round
        // the badge.
        p.Fill([](Vector2 q) { return Circle(q, {32, 32}, 30); }, kWhite);
        p.Fill([](Vector2 q) { return Circle(q, {32, 32}, 26); }, name == "Dot" ? kRed : NamedColor(name));
        return p.Finish();
    }
    if (folder == "Bg" && !name.empty()) return Background(name);
    // The name isn't checked because Particle has a picture for any name.
    if (folder == "Fx") return Particle(name);
    if (folder == "UI") {
        if (name == "Panel" || name == "RoundRect") return RoundedPanel(kWhite, kWhite, 64, 20, 0);
        if (name == "Frame") return RoundedPanel(Color(1, 1, 1, 0.9f), Color(0.75f, 0.75f, 0.8f), 64, 20, 4);
        if (name == "Circle") {
            Painter p(128, 128);
            p.Fill([](Vector2 q) { return Circle(q, {64, 64}, 63); }, kWhite);
            return p.Finish();
        }
    }
    // Unknown folders end here, and so do "UI" names that matched nothing above.
    return nullptr;
}

}  // namespace

namespace {
const SpriteSources::Paint* GamePainter(const std::string& path) {
    // A missing context, a missing service and a path without a painter all give null, so callers
    // can go on to Draw without telling these apart.
    auto* ctx = Context::TryCurrent();
    auto* sources = ctx ? ctx->FindService<SpriteSources>() : nullptr;
    return sources ? sources->Find(path) : nullptr;
}
}  // namespace

bool SpriteKit::Knows(const std::string& path) {
    // Draw paints the whole picture to answer, and the result is thrown away, so this costs as
    // much as drawing and is not cached. The registry need not be asked, since Draw accepts
    // "CardFace/" with any name after it.
    return GamePainter(path) || Draw(path) != nullptr;
}

SpriteKit::SpriteKit() = default;
SpriteKit::~SpriteKit() = default;

// The reference points into the cache, where each image is held by pointer, and a redraw reuses
// the same object. A caller that keeps it therefore sees the new picture, with a new id, after a
// later Get for that path.
const SpriteImage& SpriteKit::Get(const std::string& path) {
    constexpr std::string_view kFace = "CardFace/";
    const CardFaceInfo* face = nullptr;
    uint64_t revision = 0;
    // The strict comparison of sizes means that at least one character of id follows the prefix.
    if (path.size() > kFace.size() && path.compare(0, kFace.size(), kFace) == 0)
        if (auto* ctx = Context::TryCurrent())
            if (auto* registry = ctx->FindService<CardFaceRegistry>()) {
                std::string_view id = std::string_view(path).substr(kFace.size());
                face = registry->Find(id);
                revision = registry->Revision(id);
            }
    auto it = cache_.find(path);
    // Paths other than card faces keep revision 0, so once drawn they match here on every later
    // call.
    if (it != cache_.end() && it->second.revision == revision) return *it->second.image;
    std::unique_ptr<SpriteImage> img;
    if (face)
        img = RegisteredCardFace(path.substr(kFace.size()), *face, Font());
    else if (auto* paint = GamePainter(path)) {
        // A painter registered for the path comes before the built-in drawing, so it can replace a
        // built-in sprite. It does not replace a registered card face, which is tested first.
        img = std::make_unique<SpriteImage>((*paint)());
        // A painter that gives no pixels is drawn as the placeholder, as an unknown path is.
        if (img->width <= 0 || img->height <= 0 ||
            img->rgba.size() != static_cast<size_t>(img->width) * img->height * 4)
            img.reset();
    } else
        img = Draw(path);
    // Images from Finish already have an id. One from an outside painter gets its number here,
    // unless the painter set one itself.
    if (img && img->id == 0) img->id = nextImageId++;
    if (!img) {
        // The placeholder is cached like any other image, so the warning is logged when the path
        // is first drawn and not on each Get.
        img = Placeholder();
        if (auto* ctx = Context::TryCurrent())
            ctx->log().Warning("Unknown sprite: " + path + " (drawn as a placeholder)");
    }
    // Moves the new picture into the old object instead of replacing the pointer, which would
    // leave references from earlier calls dangling. The iterator dates from before the drawing, so
    // drawing must not change cache_ in between.
    if (it != cache_.end()) {
        *it->second.image = std::move(*img);
        it->second.revision = revision;
        return *it->second.image;
    }
    return *cache_.emplace(path, Cached{std::move(img), revision}).first->second.image;
}

void SpriteKit::SetCardFace(const std::string& id, CardFaceInfo info) {
    // Stores the card in the current context's registry and not in this kit, so a context is
    // needed. Nothing is evicted here: Get compares revisions the next time the face is asked for.
    Context::Current().Service<CardFaceRegistry>().Set(id, std::move(info));
}

void SpriteKit::SetFontFile(std::string file) {
    fontFile_ = std::move(file);
    // Drops the open font and clears the flag, so the next call to Font opens the new file.
    // Pointers from an earlier Font call end here. Card faces already in the cache keep their text
    // until their revision changes.
    font_.reset();
    fontTried_ = false;
}

TextRenderer* SpriteKit::Font() {
    if (!fontTried_) {
        // Set before the attempt, so a font that can't be opened is tried and reported once, not
        // for each card. The result is then null, and RegisteredCardFace leaves its text out.
        fontTried_ = true;
        std::string error;
        font_ = TextRenderer::Open(&error, fontFile_);
        if (!font_)
            if (auto* ctx = Context::TryCurrent())
                ctx->log().Warning("Card faces are drawn without their text: " + error);
    }
    return font_.get();
}

const SpriteImage& SpriteKit::White() {
    // Made on first use and kept in its own member, outside the cache, so it has no path and keeps
    // one id for the life of the kit.
    if (!white_) {
        white_ = std::make_unique<SpriteImage>();
        white_->width = white_->height = 1;
        white_->rgba = {255, 255, 255, 255};
        white_->id = nextImageId++;
    }
    return *white_;
}

}  // namespace eng
