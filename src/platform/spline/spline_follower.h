#pragma once
// Moves its object along a spline at `Speed` road units per second (negative goes back), placing it at
// the sample's position and, with `applyRotation`, turning it to the sample's frame. Children keep their
// local placement, so a child's local offset (a steering offset) stays across and above the road.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_event.h"

namespace eng {

class SplineFollower : public Component {
public:
    const char* TypeName() const override { return "SplineFollower"; }
    std::string DescribeJson() const override;

    Ref<SplineComputer> spline;
    float Speed = 1;
    bool IsRunning = true;
    // Past an end the follower comes round to the other one; otherwise it stops there (and still runs,
    // so a negative speed takes it back).
    bool IsLoop = false;
    bool applyRotation = true;

    double distance() const { return distance_; }
    // Moves to a distance from the start at once (clamped, or wrapped when looping).
    void SetDistance(double distance);
    double percent() const;
    void SetPercent(double percent);
    // The sample the object was last placed at.
    const SplineSample& sample() const { return sample_; }

    // Raised with 1 on reaching (or, looping, passing) the end and with 0 at the start.
    SplineEvent onEndReached{this};

protected:
    void Start() override { Apply(); }
    void Update() override;

private:
    void Apply();

    double distance_ = 0;
    SplineSample sample_;
};

}  // namespace eng
