#include "platform/spline/spline_computer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/transform.h"

namespace eng {

namespace {

// Frame of a curve point mapped into a space: the tangent through the linear part, up kept as close to
// the mapped object up as the tangent allows.
SplineSample Frame(const glm::dvec3& local, const glm::dvec3& tangent, const Matrix4& m) {
    SplineSample s;
    glm::mat3 linear(m);
    s.position = Vector3(m * Vector4(Vector3(local), 1));
    Vector3 f = linear * Vector3(tangent);
    Vector3 refUp = linear * Vector3(0, 1, 0);
    if (glm::length(f) < 1e-9f) f = linear * Vector3(0, 0, 1);
    s.forward = glm::normalize(f);
    Vector3 r = glm::cross(refUp, s.forward);
    // A tangent along the object's up (a vertical climb) leaves up undefined: lean on the object's forward.
    if (glm::length(r) < 1e-6f * glm::length(refUp)) r = glm::cross(s.forward, linear * Vector3(0, 0, 1));
    s.right = glm::normalize(r);
    s.up = glm::cross(s.forward, s.right);
    return s;
}

}  // namespace

void SplineComputer::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    dirty_ = true;
}

const SplineCurve& SplineComputer::Curve() const {
    // Lengths are world lengths; only the chain's scale changes them (rotation and translation never do;
    // the tolerance absorbs the float noise of a turned rotation matrix).
    glm::dmat3 a(glm::mat3(transform()->localToWorldMatrix()));
    glm::dmat3 metric = glm::transpose(a) * a;
    bool metricChanged = false;
    for (int c = 0; c < 3 && !metricChanged; ++c)
        for (int r = 0; r < 3; ++r)
            if (std::abs(metric[c][r] - builtMetric_[c][r]) > 1e-6 * (1 + std::abs(metric[c][r])))
                metricChanged = true;
    if (dirty_ || metricChanged || closed != builtClosed_) {
        curve_.Build(points_, closed, metric);
        builtMetric_ = metric;
        builtClosed_ = closed;
        dirty_ = false;
        ++version_;
    }
    return curve_;
}

double SplineComputer::WrapDistance(double distance) const {
    double len = Curve().length();
    if (len <= 0) return 0;
    if (!curve_.closed()) return std::clamp(distance, 0.0, len);
    double d = std::fmod(distance, len);
    return d < 0 ? d + len : d;
}

SplineSample SplineComputer::EvaluateAtDistanceIn(double distance, const Matrix4& splineToSpace) const {
    const SplineCurve& c = Curve();
    double d = WrapDistance(distance);
    double u = c.ParameterAtDistance(d);
    SplineSample s = Frame(c.Position(u), c.Derivative(u), splineToSpace);
    s.percent = c.length() > 0 ? d / c.length() : 0;
    return s;
}

SplineSample SplineComputer::EvaluateAtDistance(double distance) const {
    return EvaluateAtDistanceIn(distance, transform()->localToWorldMatrix());
}

SplineSample SplineComputer::Evaluate(double percent) const {
    return EvaluateAtDistance(DistanceAtPercent(percent));
}

double SplineComputer::Project(Vector3 world) const {
    const SplineCurve& c = Curve();
    if (c.length() <= 0) return 0;
    glm::dvec3 local(transform()->InverseTransformPoint(world));
    return c.DistanceAtParameter(c.ClosestParameter(local)) / c.length();
}

double SplineComputer::PercentAtDistance(double distance) const {
    double len = length();
    return len > 0 ? WrapDistance(distance) / len : 0;
}

double SplineComputer::DistanceAtPercent(double percent) const {
    return WrapDistance(percent * length());
}

std::string SplineComputer::DescribeJson() const {
    return nlohmann::json{{"points", points_.size()}, {"closed", closed}, {"length", length()}}.dump();
}

}  // namespace eng
