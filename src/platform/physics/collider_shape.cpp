/*
 * Does the arithmetic that takes a shape from an object's own space to the world. PoseOf composes
 * the transform chain through WorldPose::Child, and PlaceShape applies that pose to a shape after
 * Scaled has sized it. The checks for finite values and degenerate shapes change nothing and leave
 * the decision to the caller.
 */
#include "platform/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace eng {

ColliderShape ColliderShape::Scaled(const Vector3& scale) const {
    ColliderShape s = *this;
    Vector3 a = glm::abs(scale);
    // The sign of the scale is kept here, so a mirrored object mirrors the offset while its sizes
    // stay positive.
    s.center = center * scale;
    switch (kind) {
        case ShapeKind::Box:
            s.dims = glm::abs(dims) * a;
            break;
        case ShapeKind::Sphere:
            s.dims = Vector3(std::fabs(dims.x) * std::max({a.x, a.y, a.z}));
            break;
        case ShapeKind::Capsule: {
            // The larger of the two scales across the axis sets the radius. Radius 0.5 and height
            // 2 along y under scale (3, 1, 1) give radius 1.5, and the height is raised to 3.
            float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
            float r = std::fabs(dims.x) * across;
            s.dims = {r, std::max(std::fabs(dims.y) * a[axis], 2 * r), 0};
            break;
        }
    }
    return s;
}

bool ColliderShape::IsDegenerate() const {
    constexpr float kTiny = 1e-6f, kHuge = 1e6f;
    auto ok = [](float v) { return v >= kTiny && v <= kHuge; };  // false for NaN too
    if (kind == ShapeKind::Box) return !(ok(dims.x) && ok(dims.y) && ok(dims.z));
    return !(ok(dims.x) && (kind == ShapeKind::Sphere || ok(dims.y)));
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

WorldPose PoseOf(const Transform* t) {
    // Root first, without building matrices: position, rotation and scale compose directly.
    const Transform* chain[64];
    int n = 0;
    // Goes from the object up to its ancestors, at most 64 levels, so the loop below runs
    // backwards to start at the top.
    for (const GameObject* g = t->gameObject(); g && n < 64; g = g->parentObject())
        chain[n++] = g->transform();
    WorldPose p;
    for (int i = n - 1; i >= 0; --i) p = p.Child(chain[i]);
    return p;
}

WorldPose WorldPose::Child(const Transform* t) const {
    return {position + rotation * (scale * t->localPosition()), rotation * t->localRotation(),
            scale * t->localScale()};
}

void PlaceShape(const ColliderShape& local, const WorldPose& pose, ColliderShape& shape, Vector3& position,
                Quaternion& rotation) {
    shape = local.Scaled(pose.scale);
    // An upright shape ignores rotation for its centre offset as well, not just for its axis.
    rotation = shape.upright ? Quaternion(1, 0, 0, 0) : pose.rotation;
    position = pose.position + rotation * shape.center;
    // The offset is now part of the position; leaving it here would let a reader apply it twice.
    shape.center = {0, 0, 0};
}

}  // namespace eng
