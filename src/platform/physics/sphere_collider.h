/*
 * Sphere collider given by a local centre and a radius, the radius filling all three components of
 * its size.
 */
#pragma once
#include "platform/physics/collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    ColliderShape LocalShape() const override {
        return {ShapeKind::Sphere, center, {radius, radius, radius}};
    }
    const char* TypeName() const override { return "SphereCollider"; }
};

}  // namespace eng
