#pragma once
// A centripetal Catmull-Rom curve through control points with an arc-length table: the shape behind the
// spline components and the camera paths. The centripetal form passes through every point, keeps tangents
// continuous and never forms cusps or loops at sharp corners. Plain data, in double precision, so a
// distance on a 200-unit road resolves well below a millimetre.
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/math.h"

namespace eng {

class SplineCurve {
public:
    // `metric` is the Gram matrix AᵀA of the linear map A under which lengths are measured (identity:
    // lengths in the points' own space). A closed curve needs at least three points.
    void Build(const std::vector<Vector3>& points, bool closed, const glm::dmat3& metric = glm::dmat3(1));

    bool closed() const { return closed_; }
    int segmentCount() const { return static_cast<int>(segments_.size()); }
    double length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

    // The curve parameter u runs from 0 to segmentCount(); control point i sits at u = i.
    glm::dvec3 Position(double u) const;
    glm::dvec3 Derivative(double u) const;
    double ParameterAtDistance(double distance) const;
    double DistanceAtParameter(double u) const;
    // The parameter of the curve point nearest to `point` (measured with the metric).
    double ClosestParameter(const glm::dvec3& point) const;

private:
    struct Segment {
        glm::dvec3 a, b, c, d;  // p(t) = a t³ + b t² + c t + d, t in 0..1
    };
    double Speed(double u) const;
    double SegmentSpeed(size_t segment, double t) const;
    double Measure(const glm::dvec3& derivative) const;
    double LengthBetween(double u0, double u1) const;
    double DistanceSquared(double u, const glm::dvec3& point) const;

    std::vector<Segment> segments_;
    glm::dvec3 single_{0};  // the position of a curve with fewer than two points
    glm::dmat3 metric_{1};
    double uniformScale_ = 1;  // the scale when the metric is a multiple of the identity, else 0
    bool closed_ = false;
    // Arc-length table: parameter, distance from the start, speed and position at evenly spaced parameters.
    std::vector<double> params_, cumulative_;
    std::vector<double> startSpeeds_, endSpeeds_;  // per step
    std::vector<glm::dvec3> positions_;
    // The table's positions a segment's worth at a time, each run's box, and a floor of the metric (its
    // smallest stretch, 0 when unknown), so a search for the nearest table point skips whole runs.
    std::vector<glm::dvec3> runMin_, runMax_;
    double metricFloor_ = 0;
    double RunFloor(size_t run, const glm::dvec3& point) const;
    void BuildRuns();
};

}  // namespace eng
