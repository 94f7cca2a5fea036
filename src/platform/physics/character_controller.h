#pragma once
// Moves an upright capsule with collide-and-slide against solid colliders: it slides along walls,
// stops at them, climbs steps up to `stepOffset` and slopes up to `slopeLimit`, and keeps `skinWidth`
// away from what it touches. It is a collider too: trigger volumes see it (tagged like its object).
#include "platform/physics/collider.h"

namespace eng {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
inline bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    Vector3 center{0, 0, 0};
    float stepOffset = 0.3f;
    float slopeLimit = 45;  // degrees
    float skinWidth = 0.08f;

    // Moves by `motion` (world units) at once; the transform follows. Triggers react in the next fixed step.
    CollisionFlags Move(Vector3 motion);
    // Touching ground (a walkable surface below) after the last move.
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // Displacement of the last move over the frame time it happened in.
    Vector3 velocity() const { return velocity_; }

    ColliderShape LocalShape() const override;
    const char* TypeName() const override { return "CharacterController"; }
    std::string DescribeJson() const override;

private:
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{0, 0, 0};
};

}  // namespace eng
