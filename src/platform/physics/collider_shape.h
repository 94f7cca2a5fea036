#pragma once
// A collider's shape as plain data: what the Bullet shape is built from and what bounds() reads.
#include "platform/core/math.h"

namespace eng {

class Transform;

enum class ShapeKind { Box, Sphere, Capsule };

struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0, 0, 0};  // offset from the object's origin, in the object's space (scaled)
    // Box: half extents. Sphere: x is the radius. Capsule: x is the radius, y the total height.
    Vector3 dims{0.5f, 0.5f, 0.5f};
    int axis = 1;          // capsule axis: 0 = x, 1 = y, 2 = z
    bool upright = false;  // keeps world axes whatever the object's rotation (character controller)
    bool operator==(const ColliderShape&) const = default;

    // The shape with the object's world scale applied (sizes are never negative).
    ColliderShape Scaled(const Vector3& scale) const;
    // No volume: such a collider touches nothing and is hit by nothing.
    bool IsDegenerate() const;
};

// World placement of an object from its transform chain: position, rotation, scale (no skew).
struct WorldPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    bool operator==(const WorldPose&) const = default;
    // The pose of a child whose local placement is that of `t`.
    WorldPose Child(const Transform* t) const;
};
WorldPose PoseOf(const Transform* transform);
bool IsFinite(const Vector3& v);
bool IsFinite(const Quaternion& q);
// Places a shape given in an object's space (`local`) at the object's pose.
void PlaceShape(const ColliderShape& local, const WorldPose& pose, ColliderShape& shape, Vector3& position,
                Quaternion& rotation);

}  // namespace eng
