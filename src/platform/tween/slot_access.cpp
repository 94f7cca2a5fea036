/*
 * Reads or writes one vector of a transform, picked by the slot. The weak reference is resolved
 * afresh on each call, so a transform destroyed between two frames is noticed at the next one and
 * not kept alive by the tween.
 */
#include "platform/tween/slot_access.h"

namespace eng::detail {

Vector3 SlotAccess::Get() const {
    Transform* t = ref.get();
    if (!t) return Vector3(0);
    switch (slot) {
        case TransformSlot::Position:
            return t->position();
        case TransformSlot::LocalPosition:
            return t->localPosition();
        case TransformSlot::LocalScale:
            return t->localScale();
    }
    return {};
}

void SlotAccess::Set(const Vector3& v) const {
    Transform* t = ref.get();
    if (!t) return;
    switch (slot) {
        case TransformSlot::Position:
            return t->SetPosition(v);
        case TransformSlot::LocalPosition:
            return t->SetLocalPosition(v);
        case TransformSlot::LocalScale:
            return t->SetLocalScale(v);
    }
}

}  // namespace eng::detail
