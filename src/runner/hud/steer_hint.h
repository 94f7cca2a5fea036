#pragma once
// Put on the steering hint of the first run: once the player has steered (held the pointer and dragged
// sideways a little), the hint has done its job and goes away for the rest of the run.
#include "platform/core/core.h"

namespace cr {

class SteerHint : public eng::Component {
public:
    const char* TypeName() const override { return "SteerHint"; }

    // How far the drag axis must travel, summed over frames, before the player counts as steering.
    static constexpr float kSteered = 1.5f;

protected:
    void OnEnable() override { travelled_ = 0; }
    void Update() override;

private:
    float travelled_ = 0;
};

}  // namespace cr
