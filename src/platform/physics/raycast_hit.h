#pragma once
// The answer of a ray cast.
#include "platform/core/math.h"

namespace eng {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;  // from the ray's origin along its (normalised) direction
};

// Whether queries see trigger colliders (they do by default: the battle picks cards by their triggers).
enum class QueryTriggerInteraction { Collide, Ignore };

}  // namespace eng
