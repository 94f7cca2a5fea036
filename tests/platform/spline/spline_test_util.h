#pragma once
// Shapes and the manual clock shared by the spline tests.
#include <cmath>
#include <vector>

#include "platform/core/core.h"

namespace eng::test {

constexpr float kDt = 1.f / 64;  // binary fractions keep the manual clock exact

inline void Step(Context& ctx, float seconds, float dt = kDt) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) ctx.engine().Tick(dt);
}

// `count` points on a circle of `radius` about the origin in the XZ plane, from `from` to `to` radians
// (angle 0 on +X, growing towards +Z).
inline std::vector<Vector3> Arc(float radius, double from, double to, int count) {
    std::vector<Vector3> pts;
    for (int i = 0; i < count; ++i) {
        double a = from + (to - from) * i / (count - 1);
        pts.push_back(
            {static_cast<float>(radius * std::cos(a)), 0, static_cast<float>(radius * std::sin(a))});
    }
    return pts;
}

// A winding 200-unit-long road of the kind the runner levels use.
inline std::vector<Vector3> WindingRoad() {
    return {{0, 0, 0},    {0, 0, 30},   {12, 0, 55},  {30, 0, 62},  {45, 0, 80},
            {40, 0, 105}, {22, 0, 120}, {20, 1, 140}, {30, 2, 160}, {30, 2, 175}};
}

}  // namespace eng::test
