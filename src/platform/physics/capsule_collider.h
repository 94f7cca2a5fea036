#pragma once
#include "platform/physics/collider.h"

namespace eng {

// A capsule along one local axis; `height` is the whole length, caps included (at least 2 x radius).
class CapsuleCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // 0 = x, 1 = y, 2 = z

    ColliderShape LocalShape() const override {
        return {
            ShapeKind::Capsule, center, {radius, height, 0}, direction < 0 || direction > 2 ? 1 : direction};
    }
    const char* TypeName() const override { return "CapsuleCollider"; }
};

}  // namespace eng
