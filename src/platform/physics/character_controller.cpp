/*
 * Moves a character capsule through the world by sweeps instead of forces. Move brings the physics
 * poses up to date, frees the capsule from overlaps and then lets Try go up, across and down, with
 * Slide handling the part across. Each sweep that hits adds to the collision flags through
 * Classify, except a rise made only for a step. The final position is written back to the
 * transform and the world, and flags and velocity stay readable until the next Move.
 */
#include "platform/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/capsule_sweeper.h"
#include "platform/physics/physics_world.h"

namespace eng {

namespace {

const Vector3 kUp{0, 1, 0};

struct Attempt {
    Vector3 position;
    CollisionFlags flags = CollisionFlags::None;
    bool landedSteep = false;
};

CollisionFlags Classify(const Vector3& normal, float cosLimit) {
    // With a 45 degree limit cosLimit is about 0.707: a normal with y 0.8 is ground, 0.5 a side
    // and -0.8 a ceiling.
    if (normal.y >= cosLimit) return CollisionFlags::Below;
    if (normal.y <= -cosLimit) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

// Across: slide along whatever is in the way. Walls never lift the controller: on a surface too steep
// to walk, only the horizontal part of its normal deflects the motion.
Vector3 Slide(const CapsuleSweeper& sweeper, Vector3 pos, const Vector3& motion, float cosLimit,
              CollisionFlags& flags) {
    Vector3 remaining = motion;
    for (int i = 0; i < 5; ++i) {
        float len = glm::length(remaining);
        if (len < 1e-5f) break;
        Vector3 dir = remaining / len;
        auto hit = sweeper.Sweep(pos, remaining);
        pos += dir * hit.distance;
        if (!hit.hit) break;
        flags |= Classify(hit.normal, cosLimit);
        Vector3 rest = dir * (len - hit.distance);
        Vector3 n = hit.normal;
        // A walkable slope keeps its full normal, so the slide gains height along it. A normal
        // pointing straight down has no horizontal part and is used as it is.
        if (n.y < cosLimit) {
            Vector3 flat(n.x, 0, n.z);
            if (glm::length(flat) > 1e-4f) n = glm::normalize(flat);
        }
        // Removes the part of the motion that runs into the surface: a rest of (1, 0, 0) against
        // the normal (-0.6, 0, 0.8) becomes (0.64, 0, 0.48).
        rest -= n * glm::dot(rest, n);
        // In a corner the deflected rest can point back against the request; stopping here keeps
        // the capsule from jittering between two walls.
        if (glm::dot(rest, motion) <= 0) break;
        remaining = rest;
    }
    return pos;
}

Attempt Try(const CapsuleSweeper& sweeper, Vector3 pos, const Vector3& motion, float stepUp, float cosLimit) {
    Attempt a;
    float vertical = glm::dot(motion, kUp);
    Vector3 lateral = motion - kUp * vertical;
    // Up: the rise asked for, plus room to step over what is ahead.
    float rise = std::max(vertical, 0.f) + stepUp;
    float risen = 0;
    if (rise > 0) {
        auto hit = sweeper.Sweep(pos, kUp * rise);
        risen = hit.distance;
        pos += kUp * risen;
        // A ceiling met only while making room for a step is not reported, since the caller asked
        // for no rise.
        if (hit.hit && vertical > 0) a.flags |= CollisionFlags::Above;
    }
    pos = Slide(sweeper, pos, lateral, cosLimit, a.flags);
    // Down: back by the step taken, plus the fall asked for.
    float drop = std::max(0.f, risen - std::max(vertical, 0.f)) + std::max(-vertical, 0.f);
    // Asked to fall 0.1 after a step rise of 0.3, the capsule drops 0.4. Asked to rise 0.2 and
    // risen 0.5 in all, it drops only the extra 0.3.
    if (drop > 0) {
        auto hit = sweeper.Sweep(pos, -kUp * drop);
        pos -= kUp * hit.distance;
        if (hit.hit) {
            CollisionFlags f = Classify(hit.normal, cosLimit);
            a.flags |= f;
            a.landedSteep = f != CollisionFlags::Below;
        }
    }
    a.position = pos;
    return a;
}

}  // namespace

ColliderShape CharacterController::LocalShape() const {
    return {ShapeKind::Capsule, center, {radius, height, 0}, 1, true};
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    // Cleared before the checks below, so a refused move leaves no ground contact or speed from
    // the one before.
    flags_ = CollisionFlags::None;
    velocity_ = {0, 0, 0};
    if (!world() || !isActiveAndEnabled()) {
        LogWarning("CharacterController.Move on an inactive controller: " + gameObject()->name());
        return flags_;
    }
    if (!IsFinite(motion)) {
        LogWarning("CharacterController.Move with a non-finite motion: " + gameObject()->name());
        return flags_;
    }
    PhysicsWorld& world = *this->world();
    // Must come before the sweeps, which test against the poses held by the physics world and not
    // the transforms.
    world.SyncPoses();
    ColliderShape shape;
    Vector3 start;
    Quaternion rotation;
    WorldShape(shape, start, rotation);
    CapsuleSweeper sweeper(world, *this, shape.dims.x, shape.dims.y, skinWidth);
    float cosLimit = std::cos(std::clamp(slopeLimit, 0.f, 90.f) * math::kDeg2Rad);
    Vector3 from = sweeper.Depenetrate(start);
    // Without sideways motion there is nothing to step over, so no step rise is tried.
    bool lateral = glm::length(motion - kUp * glm::dot(motion, kUp)) > 1e-6f;
    Attempt a = Try(sweeper, from, motion, lateral ? std::max(stepOffset, 0.f) : 0.f, cosLimit);
    // A step that ends on a slope too steep to stand on is no step: move without it.
    if (a.landedSteep && lateral && stepOffset > 0) a = Try(sweeper, from, motion, 0, cosLimit);
    flags_ = a.flags;
    // The capsule centre may be offset from the object, so the transform is shifted by the
    // difference and not set to the centre. The shift includes any push out of an overlap.
    transform()->SetPosition(transform()->position() + (a.position - start));
    world.SyncOne(this);
    float dt = Context::Current().time().deltaTime();
    // With a frame time of zero the velocity stays at the zero set above.
    if (dt > 0) velocity_ = (a.position - start) / dt;
    return flags_;
}

std::string CharacterController::DescribeJson() const {
    nlohmann::json j{{"enabled", enabled()},       {"radius", radius},
                     {"height", height},           {"center", {center.x, center.y, center.z}},
                     {"isGrounded", isGrounded()}, {"velocity", {velocity_.x, velocity_.y, velocity_.z}}};
    return j.dump();
}

}  // namespace eng
