#pragma once
// Vector, rotation and colour types shared by the whole engine, on top of glm.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// RGBA with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Parses "#RRGGBB" or "#RRGGBBAA"; returns false and leaves `out` untouched on bad input.
    static bool FromHex(const char* text, Color& out);
};

// A half-line: `direction` is a unit vector when the ray comes from the engine (cameras, physics).
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

// Rotation from Euler angles in degrees, applied Z, then X, then Y (the managed engines' convention).
Quaternion Euler(const Vector3& degrees);
// Euler angles in degrees (each in 0..360) of a rotation, inverse of Euler().
Vector3 EulerAngles(const Quaternion& q);
// Rotation that looks along `forward` with `up` as the up direction (+Z forward, +Y up).
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});
float Clamp01(float v);
float Repeat(float t, float length);
// Shortest signed difference between two angles in degrees, in -180..180.
float DeltaAngle(float from, float to);
}  // namespace math

}  // namespace eng
