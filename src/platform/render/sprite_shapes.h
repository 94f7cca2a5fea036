#pragma once
// Signed distances of the shapes sprites are painted from, and colour helpers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng::shapes {

float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float r);
float Circle(Vector2 p, Vector2 c, float r);
float Ring(Vector2 p, Vector2 c, float r, float thickness);
float Segment(Vector2 p, Vector2 a, Vector2 b, float thickness);
// Any simple polygon (even-odd inside test).
float Polygon(Vector2 p, const std::vector<Vector2>& v);
// The corners of a star of `points` points, the first one up (turned by `rotation` radians).
std::vector<Vector2> Star(Vector2 c, float outer, float inner, int points, float rotation = 0);

Color Shade(Color c, float k);
Color Mix(Color a, Color b, float t);
Color Hue(float h, float s = 0.65f, float v = 0.9f);
// A stable hash of a name (FNV-1a), for picking looks by name.
uint32_t Hash(const std::string& s);
// A vertical gradient over `h` pixels.
std::function<Color(Vector2)> Vertical(Color bottom, Color top, float h);
// The colour a name mentions ("Green", "Gold", ...), else a hue picked by its hash.
Color NamedColor(const std::string& name);

inline constexpr Color kGold{1.f, 0.78f, 0.2f}, kWhite{1, 1, 1}, kDark{0.12f, 0.12f, 0.16f};
inline constexpr Color kGreen{0.3f, 0.78f, 0.35f}, kRed{0.9f, 0.27f, 0.25f}, kBlue{0.25f, 0.55f, 0.95f};

}  // namespace eng::shapes
