/*
 * Keeps a distance along a spline, advances it by speed and frame time, and places the object
 * there. Update stores the new distance, calls Apply to sample the spline and write the transform,
 * and raises the end event last, so handlers find the object in place. SetDistance and SetPercent
 * use the same Apply but raise no event.
 */
#include "platform/spline/spline_follower.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/context.h"
#include "platform/core/transform.h"

namespace eng {

void SplineFollower::SetDistance(double distance) {
    SplineComputer* s = spline.get();
    double len = s ? s->length() : 0;
    if (len <= 0) {
        distance_ = 0;
    } else if (IsLoop) {
        distance_ = std::fmod(distance, len);
        if (distance_ < 0) distance_ += len;
    } else {
        distance_ = std::clamp(distance, 0.0, len);
    }
    Apply();
}

double SplineFollower::percent() const {
    SplineComputer* s = spline.get();
    double len = s ? s->length() : 0;
    return len > 0 ? distance_ / len : 0;
}

void SplineFollower::SetPercent(double percent) {
    SplineComputer* s = spline.get();
    SetDistance(s ? percent * s->length() : 0);
}

void SplineFollower::Update() {
    SplineComputer* s = spline.get();
    if (!s) return;
    double len = s->length();
    if (!IsRunning || Speed == 0 || len <= 0) {
        // A stopped follower is still placed each frame, so it stays on a spline that moves or
        // changes shape.
        Apply();
        return;
    }
    // The spline may have become shorter since the last frame.
    double before = std::min(distance_, len);
    double d = before + static_cast<double>(Speed) * Context::Current().time().deltaTime();
    int reached = -1;  // the end reached this frame: 1 the end, 0 the start
    if (IsLoop) {
        if (d >= len || d < 0) reached = d >= len ? 1 : 0;
        // The remainder handles a frame spanning several laps, which still raises one event.
        d = std::fmod(d, len);
        if (d < 0) d += len;
    } else if (d >= len) {
        d = len;
        // Only arriving counts: on a length of 10, going from 9.8 to 10.3 stops at 10 and raises
        // the event; resting there does not.
        if (before < len) reached = 1;
    } else if (d <= 0) {
        d = 0;
        if (before > 0) reached = 0;
    }
    distance_ = d;
    Apply();
    if (reached >= 0) onEndReached.Invoke(reached);
}

void SplineFollower::Apply() {
    SplineComputer* s = spline.get();
    if (!s) return;
    double len = s->length();
    if (distance_ > len) distance_ = len;
    sample_ = s->EvaluateAtDistance(distance_);
    transform()->SetPosition(sample_.position);
    if (applyRotation) transform()->SetRotation(sample_.rotation());
}

std::string SplineFollower::DescribeJson() const {
    return nlohmann::json{{"Speed", Speed},
                          {"IsRunning", IsRunning},
                          {"IsLoop", IsLoop},
                          {"distance", distance_},
                          {"percent", percent()}}
        .dump();
}

}  // namespace eng
