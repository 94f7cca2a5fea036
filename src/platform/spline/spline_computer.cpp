/*
 * Turns distances along a control-point curve into positions and oriented frames. A sampling call
 * hands the object's matrix to Curve, which refreshes the cached arc-length table if needed;
 * SampleIn then limits the distance, looks up the curve parameter and has Frame map the local
 * point and tangent into the requested space. The cache is mutable, so const queries can rebuild
 * it, and a held curve reference changes content with the next rebuild.
 */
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
    // Fewer than two points, or coincident ones, give a zero tangent; normalizing that would yield
    // NaN, so the object's z axis stands in.
    if (glm::length(f) < 1e-9f) f = linear * Vector3(0, 0, 1);
    s.forward = glm::normalize(f);
    Vector3 r = glm::cross(refUp, s.forward);
    // A tangent along the object's up (a vertical climb) leaves up undefined: lean on the object's forward.
    if (glm::length(r) < 1e-6f * glm::length(refUp)) r = glm::cross(s.forward, linear * Vector3(0, 0, 1));
    s.right = glm::normalize(r);
    // Rebuilt from the two unit axes so the frame is orthonormal even under a skewed matrix:
    // forward +z with up +y gives right +x and up +y.
    s.up = glm::cross(s.forward, s.right);
    return s;
}

}  // namespace

void SplineComputer::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    dirty_ = true;
}

const SplineCurve& SplineComputer::Curve(const Matrix4& localToWorld) const {
    // Lengths are world lengths; only the chain's scale changes them (rotation and translation never do;
    // the tolerance absorbs the float noise of a turned rotation matrix).
    glm::dmat3 a(glm::mat3{localToWorld});
    // AᵀA drops the rotation and keeps scale and shear: a uniform scale of 2 leaves 4 on the
    // diagonal however the object is turned.
    glm::dmat3 metric = glm::transpose(a) * a;
    bool metricChanged = false;
    for (int c = 0; c < 3 && !metricChanged; ++c)
        for (int r = 0; r < 3; ++r)
            if (std::abs(metric[c][r] - builtMetric_[c][r]) > 1e-6 * (1 + std::abs(metric[c][r])))
                metricChanged = true;
    // `closed` is a public field without a setter, so its change is found by comparing it with the
    // value last built.
    if (dirty_ || metricChanged || closed != builtClosed_) {
        curve_.Build(points_, closed, metric);
        builtMetric_ = metric;
        builtClosed_ = closed;
        dirty_ = false;
        ++version_;
    }
    return curve_;
}

uint64_t SplineComputer::version() const {
    // Refreshes the curve first, so a pending change is already counted in the number returned.
    Curve(transform()->localToWorldMatrix());
    return version_;
}

double SplineComputer::length() const {
    return Curve(transform()->localToWorldMatrix()).length();
}

double SplineComputer::WrapDistance(const SplineCurve& c, double distance) const {
    double len = c.length();
    if (len <= 0) return 0;
    if (!c.closed()) return std::clamp(distance, 0.0, len);
    // fmod keeps the sign: on a closed length of 10, -3 stays -3 and becomes 7, while exactly 10
    // becomes 0.
    double d = std::fmod(distance, len);
    return d < 0 ? d + len : d;
}

SplineSample SplineComputer::SampleIn(const SplineCurve& c, double distance, const Matrix4& space) const {
    double d = WrapDistance(c, distance);
    double u = c.ParameterAtDistance(d);
    SplineSample s = Frame(c.Position(u), c.Derivative(u), space);
    s.percent = c.length() > 0 ? d / c.length() : 0;
    return s;
}

SplineSample SplineComputer::EvaluateAtDistanceIn(double distance, const Matrix4& splineToSpace) const {
    return SampleIn(Curve(transform()->localToWorldMatrix()), distance, splineToSpace);
}

SplineSample SplineComputer::EvaluateAtDistance(double distance) const {
    Matrix4 m = transform()->localToWorldMatrix();
    return SampleIn(Curve(m), distance, m);
}

SplineSample SplineComputer::Evaluate(double percent) const {
    Matrix4 m = transform()->localToWorldMatrix();
    const SplineCurve& c = Curve(m);
    return SampleIn(c, percent * c.length(), m);
}

double SplineComputer::Project(Vector3 world) const {
    Matrix4 m = transform()->localToWorldMatrix();
    const SplineCurve& c = Curve(m);
    if (c.length() <= 0) return 0;
    // The curve is stored in local space, so the point is brought there; the metric still makes
    // the nearest point the nearest in the world.
    glm::dvec3 local(Vector3(glm::inverse(m) * Vector4(world, 1)));
    return c.DistanceAtParameter(c.ClosestParameter(local)) / c.length();
}

double SplineComputer::PercentAtDistance(double distance) const {
    const SplineCurve& c = Curve(transform()->localToWorldMatrix());
    return c.length() > 0 ? WrapDistance(c, distance) / c.length() : 0;
}

double SplineComputer::DistanceAtPercent(double percent) const {
    const SplineCurve& c = Curve(transform()->localToWorldMatrix());
    return WrapDistance(c, percent * c.length());
}

std::string SplineComputer::DescribeJson() const {
    return nlohmann::json{{"points", points_.size()}, {"closed", closed}, {"length", length()}}.dump();
}

}  // namespace eng
