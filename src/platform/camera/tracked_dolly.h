#pragma once
// Puts the virtual camera on its object onto a SmoothPath at `pathPosition` (0 the path's start, 1 its
// end), in place of following; the camera still aims at its look-at target.
#include "platform/camera/smooth_path.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace eng {

class TrackedDolly : public Component {
public:
    TrackedDolly() { NoFrameUpdates(); }
    const char* TypeName() const override { return "TrackedDolly"; }
    std::string DescribeJson() const override;

    Ref<SmoothPath> path;
    float pathPosition = 0;
    // Added to the path point, in the path object's frame.
    Vector3 pathOffset{0, 0, 0};

    // The world position on the path (the object's own position without a path).
    Vector3 EvaluatePosition() const;
};

}  // namespace eng
