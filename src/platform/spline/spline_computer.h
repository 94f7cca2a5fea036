#pragma once
// A smooth path through control points given in the object's local space, measured and sampled in the
// world. Percent is the share of the arc length (0 at the first point, 1 at the last), so equal steps of
// percent are equal distances along the road.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/spline/spline_curve.h"
#include "platform/spline/spline_sample.h"

namespace eng {

class SplineComputer : public Component {
public:
    SplineComputer() { NoFrameUpdates(); }
    const char* TypeName() const override { return "SplineComputer"; }
    std::string DescribeJson() const override;

    void SetPoints(std::vector<Vector3> points);
    const std::vector<Vector3>& points() const { return points_; }
    // Joins the last point back to the first (with at least three points).
    bool closed = false;

    SplineSample Evaluate(double percent) const;
    SplineSample EvaluateAtDistance(double distance) const;
    Vector3 EvaluatePosition(double percent) const { return Evaluate(percent).position; }
    // A sample expressed in another space: `splineToSpace` maps this object's local space into it (the
    // mesh deformer samples in its own object's space). Distances stay world distances.
    SplineSample EvaluateAtDistanceIn(double distance, const Matrix4& splineToSpace) const;
    // World arc length.
    double length() const;
    // The percent of the spline point nearest to a world point.
    double Project(Vector3 world) const;
    // Open splines clamp to their ends; closed ones wrap around.
    double PercentAtDistance(double distance) const;
    double DistanceAtPercent(double percent) const;

    // Changes whenever the measured shape changes: points, `closed`, or the scale of the object's chain.
    uint64_t version() const;

private:
    // The curve measured in the world of `localToWorld` (rebuilt when that measure or the points changed).
    const SplineCurve& Curve(const Matrix4& localToWorld) const;
    double WrapDistance(const SplineCurve& c, double distance) const;
    SplineSample SampleIn(const SplineCurve& c, double distance, const Matrix4& space) const;

    std::vector<Vector3> points_;
    mutable SplineCurve curve_;
    mutable glm::dmat3 builtMetric_{0};
    mutable bool builtClosed_ = false;
    mutable bool dirty_ = true;
    mutable uint64_t version_ = 1;
};

}  // namespace eng
