#pragma once
// World poses of objects that come by siblings (colliders in the order they joined, the items of one road
// block): their parent's pose is composed once for all of them, and each pose is exactly what PoseOf gives.
// For one pass that changes no transform while it runs.
#include "platform/physics/collider_shape.h"

namespace eng {

class SiblingPoses {
public:
    WorldPose Of(const Transform* t);

private:
    const Transform* parent_ = nullptr;
    WorldPose parentPose_;
};

}  // namespace eng
