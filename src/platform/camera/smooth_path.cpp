/*
 * Samples a spline through local waypoints by distance travelled and gives back world-space points
 * and directions, reading through a cached curve that is rebuilt on demand.
 */
#include "platform/camera/smooth_path.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/transform.h"

namespace eng {

void SmoothPath::SetWaypoints(std::vector<Vector3> waypoints) {
    waypoints_ = std::move(waypoints);
    dirty_ = true;
}

const SplineCurve& SmoothPath::Curve() const {
    // `looped` is a plain public field with no setter to mark the curve dirty, so its value at the
    // last build is compared here.
    if (dirty_ || looped != builtLooped_) {
        curve_.Build(waypoints_, looped);
        builtLooped_ = looped;
        dirty_ = false;
    }
    return curve_;
}

double SmoothPath::Parameter(float t01) const {
    const SplineCurve& c = Curve();
    // A closed curve wraps, so 1.25 and -0.75 both become 0.25 and exactly 1 is the start again;
    // an open one clamps 1.25 to 1.
    double t = c.closed() ? t01 - std::floor(t01) : std::clamp(static_cast<double>(t01), 0.0, 1.0);
    return c.ParameterAtDistance(t * c.length());
}

Vector3 SmoothPath::EvaluatePosition(float t01) const {
    return transform()->TransformPoint(Vector3(Curve().Position(Parameter(t01))));
}

Vector3 SmoothPath::EvaluateTangent(float t01) const {
    Vector3 d = transform()->TransformDirection(Vector3(Curve().Derivative(Parameter(t01))));
    float len = glm::length(d);
    return len > 1e-9f ? d / len : transform()->forward();
}

std::string SmoothPath::DescribeJson() const {
    return nlohmann::json{{"waypoints", waypoints_.size()}, {"looped", looped}}.dump();
}

}  // namespace eng
