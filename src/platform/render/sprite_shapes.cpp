/*
 * Computes signed distances in pixels, negative inside a shape, zero on its edge and positive
 * outside, and derives the colours to fill shapes with. The functions keep no state, so they can
 * be called in any order. Named colours fall back on the hash, which picks a hue.
 */
#include "platform/render/sprite_shapes.h"

#include <algorithm>
#include <cmath>

namespace eng::shapes {

// With half (10, 5) and r 2, the centre gives q = (-8, -3), so the result is 0 - 3 - 2 = -5, the
// distance to the nearest side.
float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float r) {
    Vector2 q = glm::abs(p - centre) - half + Vector2(r);
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

float Circle(Vector2 p, Vector2 c, float r) {
    return glm::length(p - c) - r;
}

// The band is centred on r: radius 10 and thickness 4 cover distances 8 to 12.
float Ring(Vector2 p, Vector2 c, float r, float thickness) {
    return std::abs(glm::length(p - c) - r) - thickness / 2;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float thickness) {
    Vector2 pa = p - a, ba = b - a;
    // Clamping h keeps the nearest point between the ends, which makes them round; a and b must
    // differ, as their squared length is the divisor.
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h) - thickness / 2;
}

// Needs at least one corner. Distances stay squared until the single root at the end, and the sign
// flips at each edge that a ray from p crosses.
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

std::vector<Vector2> Star(Vector2 c, float outer, float inner, int points, float rotation) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Corners are half a point apart, outer and inner in turn: 5 points give 10 corners, 36
        // degrees apart.
        float a = math::kPi / 2 + rotation + math::kPi * static_cast<float>(i) / static_cast<float>(points);
        float r = i % 2 ? inner : outer;
        v.push_back(c + Vector2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Color Mix(Color a, Color b, float t) {
    return Lerp(a, b, t);
}

Color Hue(float h, float s, float v) {
    // Wraps any hue into one turn, so 1.25 and -0.75 both become 0.25.
    h = h - std::floor(h);
    float r = std::abs(h * 6 - 3) - 1, g = 2 - std::abs(h * 6 - 2), b = 2 - std::abs(h * 6 - 4);
    auto f = [&](float x) { return v * (1 - s + s * std::clamp(x, 0.f, 1.f)); };
    return {f(r), f(g), f(b), 1};
}

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

std::function<Color(Vector2)> Vertical(Color bottom, Color top, float h) {
    // Captures by value, so the returned function may outlive the arguments.
    return [=](Vector2 p) { return Mix(bottom, top, std::clamp(p.y / h, 0.f, 1.f)); };
}

Color NamedColor(const std::string& name) {
    struct Entry {
        const char* key;
        Color c;
    };
    static constexpr Entry entries[] = {{"Green", kGreen},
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
    // Table order decides, not position in the name: "BlueGreen" gives green.
    for (auto& e : entries)
        if (name.find(e.key) != std::string::npos) return e.c;
    return Hue(static_cast<float>(Hash(name) % 360) / 360.f);
}

}  // namespace eng::shapes
