#pragma once
// What a camera rig hands to the real camera: a pose and a lens, and the blend between two of them.
#include "platform/core/math.h"

namespace eng {

struct CameraState {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;
};

inline CameraState Blend(const CameraState& from, const CameraState& to, float weight) {
    return {glm::mix(from.position, to.position, weight), glm::slerp(from.rotation, to.rotation, weight),
            from.fieldOfView + (to.fieldOfView - from.fieldOfView) * weight};
}

}  // namespace eng
