#pragma once
// A smooth camera track through waypoints in the object's local space (a centripetal curve, so no loops at
// tight corners). Positions on it run 0..1 by arc length, so a dolly tweened at an even pace moves evenly.
#include <vector>

#include "platform/core/component.h"
#include "platform/spline/spline_curve.h"

namespace eng {

class SmoothPath : public Component {
public:
    SmoothPath() { NoFrameUpdates(); }
    const char* TypeName() const override { return "SmoothPath"; }
    std::string DescribeJson() const override;

    void SetWaypoints(std::vector<Vector3> waypoints);
    const std::vector<Vector3>& waypoints() const { return waypoints_; }
    // Joins the last waypoint back to the first; positions then wrap around.
    bool looped = false;

    // World position and unit tangent at a position 0..1 along the path (clamped unless looped).
    Vector3 EvaluatePosition(float t01) const;
    Vector3 EvaluateTangent(float t01) const;
    // Length in the path's local units.
    float length() const { return static_cast<float>(Curve().length()); }

private:
    const SplineCurve& Curve() const;
    double Parameter(float t01) const;

    std::vector<Vector3> waypoints_;
    mutable SplineCurve curve_;
    mutable bool dirty_ = true;
    mutable bool builtLooped_ = false;
};

}  // namespace eng
