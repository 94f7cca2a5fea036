/*
 * Describes a box by its full size and halves it for the shape: size 1 becomes 0.5.
 */
#pragma once
#include "platform/physics/collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    ColliderShape LocalShape() const override { return {ShapeKind::Box, center, size * 0.5f}; }
    const char* TypeName() const override { return "BoxCollider"; }
};

}  // namespace eng
