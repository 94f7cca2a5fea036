#pragma once
// A point on a spline with its frame: forward along the curve, up as close to the spline object's up as
// the curve allows, right completing them (+X right, +Y up, +Z forward, as transforms are).
#include "platform/core/math.h"

namespace eng {

struct SplineSample {
    Vector3 position{0, 0, 0};
    Vector3 forward{0, 0, 1};
    Vector3 up{0, 1, 0};
    Vector3 right{1, 0, 0};
    double percent = 0;

    Quaternion rotation() const { return math::LookRotation(forward, up); }
};

}  // namespace eng
