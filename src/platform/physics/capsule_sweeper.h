#pragma once
// Sweeps and overlap tests of an upright capsule against the solid colliders that block a character
// controller (internal to platform_physics).
#include "platform/core/math.h"

namespace eng {

class Collider;
class PhysicsWorld;

class CapsuleSweeper {
public:
    CapsuleSweeper(PhysicsWorld& world, const Collider& self, float radius, float height, float skin);

    struct Hit {
        bool hit = false;
        float distance = 0;  // how far the capsule may go, keeping its skin from what it hit
        Vector3 normal{0, 0, 0};
    };
    // Along `delta` from the capsule centre `from`. Surfaces it moves along or away from do not stop it.
    Hit Sweep(const Vector3& from, const Vector3& delta) const;
    // Out of any solid the capsule at `position` overlaps, to a skin's distance.
    Vector3 Depenetrate(Vector3 position) const;

private:
    bool Blocks(const void* proxy) const;

    PhysicsWorld& world_;
    const Collider& self_;
    float radius_, height_, skin_;
};

}  // namespace eng
