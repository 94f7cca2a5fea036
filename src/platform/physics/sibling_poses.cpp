/*
 * Remembers the last parent's pose, so a run of siblings needs one PoseOf; an object without
 * parent starts from the identity pose.
 */
#include "platform/physics/sibling_poses.h"

#include "platform/core/game_object.h"

namespace eng {

WorldPose SiblingPoses::Of(const Transform* t) {
    const GameObject* p = t->gameObject()->parentObject();
    if (!p) return WorldPose{}.Child(t);
    if (p->transform() != parent_) parent_ = p->transform(), parentPose_ = PoseOf(parent_);
    return parentPose_.Child(t);
}

}  // namespace eng
