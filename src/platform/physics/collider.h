#pragma once
// The base of every collider: a shape on a game object that follows the object's transform. Solid
// colliders block ray casts and the character controller; triggers report who is inside them. The
// object's tag and layer are the collider's tag and layer.
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/physics/bounds.h"
#include "platform/physics/collider_shape.h"

namespace eng {

class PhysicsWorld;
struct PhysicsBody;

class Collider : public Component {
public:
    Collider() { NoFrameUpdates(); }
    ~Collider() override;

    bool isTrigger = false;

    // The world-space box around the shape where the transform is now.
    Bounds bounds() const;
    // The same box with the object at `pose` (PoseOf its transform, composed once for several looks).
    Bounds BoundsAt(const WorldPose& pose) const;
    // The shape in the object's own space, before scale.
    virtual ColliderShape LocalShape() const = 0;
    // The shape in world units and where it sits, from the transform as it is now.
    void WorldShape(ColliderShape& shape, Vector3& position, Quaternion& rotation) const;

    // Order in which colliders first joined the physics world (0 before): reports break ties by it.
    uint32_t serial() const { return serial_; }

    const char* TypeName() const override { return "Collider"; }
    std::string DescribeJson() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The world the collider takes part in; null while disabled or inactive.
    PhysicsWorld* world() const { return world_; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;  // set while the collider takes part in the world
    PhysicsBody* body_ = nullptr;
    uint32_t serial_ = 0;
};

}  // namespace eng
