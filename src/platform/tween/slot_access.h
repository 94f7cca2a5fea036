#pragma once
// How the value shortcuts (move, scale and their single axes) read and write a transform: through one
// weak reference held by the tween itself, so that such a tween is one allocation, with no getter and
// setter of its own on the heap. Internal to the tween library.
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace eng::detail {

enum class TransformSlot : unsigned char { Position, LocalPosition, LocalScale };

// The whole vector of a slot; (0) once the transform is gone, and writes then do nothing.
struct SlotAccess {
    Ref<Transform> ref;
    TransformSlot slot;
    Vector3 Get() const;
    void Set(const Vector3& v) const;
};

// One axis of a slot; the other two are read fresh each frame, so other tweens may move them meanwhile.
struct AxisAccess {
    SlotAccess whole;
    int axis;
    float Get() const { return whole.ref ? whole.Get()[axis] : 0.f; }
    void Set(float v) const {
        if (!whole.ref) return;
        Vector3 cur = whole.Get();
        cur[axis] = v;
        whole.Set(cur);
    }
};

}  // namespace eng::detail
