/*
 * Ties a collider's place in the physics world to its enabled state and works out its world-space
 * box. Enabling joins the context's PhysicsWorld, which sets world_; disabling and destruction
 * leave through that pointer and do nothing when it is null. The box and WorldShape both put the
 * subclass's LocalShape through PlaceShape, with the transform as it is at the call rather than at
 * the last step.
 */
#include "platform/physics/collider.h"

#include <nlohmann/json.hpp>

#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"

namespace eng {

namespace {
nlohmann::json Vec(const Vector3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}
}  // namespace

Collider::~Collider() {
    // No Exit is reported from here, as listeners would be handed a collider that is already being
    // torn down.
    if (world_) world_->Remove(this, false);
}

void Collider::OnEnable() {
    Context::Current().Service<PhysicsWorld>().Add(this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(this, true);
}

void Collider::WorldShape(ColliderShape& shape, Vector3& position, Quaternion& rotation) const {
    PlaceShape(LocalShape(), PoseOf(transform()), shape, position, rotation);
}

Bounds Collider::bounds() const {
    return BoundsAt(PoseOf(transform()));
}

Bounds Collider::BoundsAt(const WorldPose& pose) const {
    ColliderShape s;
    Bounds b;
    Quaternion rotation;
    PlaceShape(LocalShape(), pose, s, b.center, rotation);
    glm::mat3 r = glm::mat3_cast(rotation);
    // Absolute rotation columns turn half sizes into an axis-aligned box: half extents (2, 1, 1)
    // turned 90 degrees about y give (1, 1, 2).
    glm::mat3 a(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
    switch (s.kind) {
        case ShapeKind::Box:
            b.extents = a * s.dims;
            break;
        case ShapeKind::Sphere:
            b.extents = Vector3(s.dims.x);
            break;
        case ShapeKind::Capsule: {
            // Half the segment between the cap centres: height 2 and radius 0.5 give 0.5, so an
            // unrotated capsule along y has extents (0.5, 1, 0.5).
            float half = s.dims.y * 0.5f - s.dims.x;
            b.extents = a[s.axis] * half + Vector3(s.dims.x);
            break;
        }
    }
    return b;
}

std::string Collider::DescribeJson() const {
    ColliderShape s = LocalShape();
    Bounds b = bounds();
    nlohmann::json j{{"enabled", enabled()}, {"isTrigger", isTrigger}, {"center", Vec(s.center)}};
    if (gameObject()) j["layer"] = gameObject()->layer();
    switch (s.kind) {
        case ShapeKind::Box:
            j["size"] = Vec(s.dims * 2.f);
            break;
        case ShapeKind::Sphere:
            j["radius"] = s.dims.x;
            break;
        case ShapeKind::Capsule:
            j["radius"] = s.dims.x, j["height"] = s.dims.y, j["direction"] = s.axis;
            break;
    }
    j["bounds"] = {{"center", Vec(b.center)}, {"size", Vec(b.size())}};
    return j.dump();
}

}  // namespace eng
