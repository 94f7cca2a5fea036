/*
 * Parses hex colours, converts between degrees and quaternions, and wraps angles. Euler and
 * EulerAngles share one rotation order, so a change to it must be made in both.
 */
#include "platform/core/math.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {

bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes about (1, 0.502,
    // 0, 1). On failure out is left untouched.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        char part[3] = {text[1 + i * 2], text[2 + i * 2], 0};
        char* end = nullptr;
        unsigned long n = std::strtoul(part, &end, 16);
        if (*end != 0) return false;
        v[i] = static_cast<unsigned>(n);
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

namespace math {

Quaternion Euler(const Vector3& d) {
    // A turn about one axis (the common case: a spin, a yaw) is one half-angle sincos, no products.
    auto about = [](float deg, int axis) {
        float half = deg * kDeg2Rad * 0.5f;
        float c = std::cos(half), s = std::sin(half);
        return axis == 0   ? Quaternion(c, s, 0, 0)
               : axis == 1 ? Quaternion(c, 0, s, 0)
                           : Quaternion(c, 0, 0, s);
    };
    // All-zero angles also end here and give the identity.
    if (d.x == 0 && d.z == 0) return about(d.y, 1);
    if (d.y == 0 && d.z == 0) return about(d.x, 0);
    if (d.x == 0 && d.y == 0) return about(d.z, 2);
    Quaternion qx = glm::angleAxis(d.x * kDeg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(d.y * kDeg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(d.z * kDeg2Rad, Vector3(0, 0, 1));
    // Applied to a vector, the z turn comes first, then x, then y.
    return qy * qx * qz;
}

static float Wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    // Rounding can turn 0 into a tiny negative angle, which the line above lifts to about 360; it
    // is reported as 0 instead.
    if (a >= 359.9995f) a = 0;
    return a;
}

Vector3 EulerAngles(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back from its elements.
    Matrix4 m = glm::mat4_cast(q);
    // glm is column-major: m[col][row].
    float m12 = m[2][1];  // row 1, col 2
    float sx = -m12;
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float x = std::asin(sx);
    float y, z;
    // Both atan2 pairs below scale with cos x, which nears zero towards 90 degrees; the limit lies
    // at about 89.2.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole yaw into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    // Too short a forward has no direction, so the result is the identity.
    if (glm::length(forward) < 1e-6f) return Quaternion(1, 0, 0, 0);
    Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f)
        r = glm::cross(Vector3(0, 0, 1) == f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

float Repeat(float t, float length) {
    // floor rounds down, so negative input wraps upwards too: Repeat(-30, 360) is 330. The length
    // must not be zero.
    return t - std::floor(t / length) * length;
}

// Gives the shortest signed turn, above -180 and up to 180: from 350 to 10 it is 20, from 10 to
// 350 it is -20.
float DeltaAngle(float from, float to) {
    float d = Repeat(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

}  // namespace math
}  // namespace eng
