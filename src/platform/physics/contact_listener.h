#pragma once
// What the physics world tells the components on an object that carries a collider. A component
// listens by inheriting ContactListener beside Component; every listening component of the object
// hears of the contacts of every collider on that object, in component order.
#include "platform/core/math.h"

namespace eng {

class Collider;

// A touch between two solid (non-trigger) colliders, as seen from one of them.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    Vector3 point{0, 0, 0};        // world contact point
    Vector3 normal{0, 1, 0};       // unit, from the other collider toward this one
};

class ContactListener {
public:
    virtual ~ContactListener() = default;
    // Trigger contacts (either side is a trigger). Enter in the first fixed step of the overlap, Stay in
    // every later step while it lasts, Exit when it ends: the two part, or either side is disabled,
    // deactivated or destroyed. `other` may already be destroyed in Exit (it is still readable then).
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    // Contacts between two solid colliders, with the same rhythm.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace eng
