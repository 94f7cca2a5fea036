// The multiplier wheel's art: its sectors and bulbs, and the needle.
#include <algorithm>
#include <cmath>

#include "collection/results/results_art.h"
#include "collection/results/results_art_wheel.h"
#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_shapes.h"

namespace cr {

namespace {

using eng::Color;
using eng::SpriteCanvas;
using eng::SpriteImage;
using eng::Vector2;
using namespace eng::shapes;


// The multiplier 5 is red and 3 is purple; other values fall through to blue, so 2 needs no case
// of its own.
Color SectorColor(int multiplier) {
    return multiplier == 5   ? Color(0.97f, 0.36f, 0.3f)
           : multiplier == 3 ? Color(0.62f, 0.4f, 0.92f)
                             : Color(0.25f, 0.6f, 0.98f);
}

// A ring sector between angles a0 and a1 (degrees) and radii r0 and r1 around c.
float Sector(Vector2 p, Vector2 c, float r0, float r1, float a0, float a1) {
    // The result is a signed distance, negative inside the sector. The angular overshoot is turned
    // from degrees into arc length at radius r, so that it can be compared with the radial one;
    // the larger of the two is the edge that counts.
    Vector2 d = p - c;
    float r = glm::length(d);
    float a = std::atan2(d.y, d.x) / eng::math::kDeg2Rad;
    float radial = std::max(r - r1, r0 - r);
    float angular = std::max(a0 - a, a - a1) * eng::math::kDeg2Rad * std::max(r, 1.f);
    return std::max(radial, angular);
}

}  // namespace

std::unique_ptr<SpriteImage> WheelArt() {
    SpriteCanvas p(512, 280);
    const Vector2 c(256, 24);
    p.Fill([&](Vector2 q) { return Sector(q, c, 0, 250, -2, 182); }, Color(0.36f, 0.16f, 0.5f));
    // These edges must agree with the limits in MultiplierAt, since the needle's reward is read
    // there and not from the picture. The middles 20, 56.5, 89.5, 120.5 and 157.5 give 2, 3, 5, 3
    // and 2.
    const float edges[] = {0, 40, 73, 106, 135, 180};
    for (int i = 0; i < 5; ++i) {
        Color col = SectorColor(MultiplierAt((edges[i] + edges[i + 1]) / 2));
        p.Fill([&](Vector2 q) { return Sector(q, c, 40, 226, edges[i] + 0.6f, edges[i + 1] - 0.6f); },
               [&](Vector2 q) {
                   return Mix(Shade(col, 0.8f), Mix(col, kWhite, 0.25f), glm::length(q - c) / 226);
               });
    }
    // Bulbs round the rim.
    for (int i = 0; i <= 12; ++i) {
        float a = 180.f * i / 12 * eng::math::kDeg2Rad;
        Vector2 b = c + Vector2(std::cos(a), std::sin(a)) * 238.f;
        // Radius 238 is the middle of the rim band between 226 and 250. The box reaches 10 from
        // the centre, 3 more than the bulb's radius.
        p.FillWithin(
            b - Vector2(10), b + Vector2(10), [&](Vector2 q) { return Circle(q, b, 7); },
            i % 2 ? Color(1, 0.95f, 0.6f) : Color(1, 1, 1));
    }
    return p.Finish();
}

std::unique_ptr<SpriteImage> NeedleArt() {
    SpriteCanvas p(256, 64);
    const Vector2 hub(32, 32);
    // The smaller distance joins the pointer and the hub into one outline. A grow of 4 is painted
    // first in white, and the unenlarged shape over it leaves a white border.
    auto shape = [&](Vector2 q, float grow) {
        float tip = Polygon(q, {{28, 44}, {248, 32}, {28, 20}}) - grow;
        return std::min(tip, Circle(q, hub, 26 + grow));
    };
    p.Fill([&](Vector2 q) { return shape(q, 4); }, Color(1, 1, 1));
    p.Fill([&](Vector2 q) { return shape(q, 0); },
           Vertical(Color(0.8f, 0.12f, 0.15f), Color(1, 0.4f, 0.3f), 64));
    p.Fill([&](Vector2 q) { return Circle(q, hub, 11); }, kGold);
    return p.Finish();
}

int MultiplierAt(float z) {
    // A limit itself belongs to the higher multiplier: 40 and 135 give 3, 73 and 106 give 5.
    if (z < 40 || z > 135) return 2;
    if (z < 73 || z > 106) return 3;
    return 5;
}

}  // namespace cr
