#pragma once
// A collider's entry in the physics world (internal to platform_physics): its Bullet object and
// shape, and what they were last built from, so that a step only touches what changed.
#include <cstdint>
#include <memory>

#include "platform/physics/collider_shape.h"

class btCollisionObject;
class btCollisionShape;

namespace eng {

class Collider;

struct PhysicsBody {
    PhysicsBody();
    ~PhysicsBody();

    Collider* collider = nullptr;  // null once the collider has left
    uint32_t serial = 0;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    WorldPose pose;  // the object's pose (worked out at `poseStamp`, see ChainStamp) and
    uint64_t poseStamp = 0;
    ColliderShape local;  // the collider's own shape when last placed
    ColliderShape built;  // world-size shape the Bullet shape was made from
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    const void* owner = nullptr;  // the game object: colliders of one object never touch each other
    int layer = 0;
    bool trigger = false;
    bool moved = true;  // placed or rebuilt since the last contact pass
    bool inWorld = false;
};

}  // namespace eng
