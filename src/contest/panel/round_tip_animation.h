#pragma once
// The turn tip's animation: the ribbon pops in, holds, and shrinks away; its end hides the tip and
// begins the turn (RoundTipAniEnd).
#include "platform/core/core.h"
#include "platform/tween/tween.h"

namespace cr {

class RoundTipAnimation : public eng::Component {
public:
    const char* TypeName() const override { return "RoundTipAnimation"; }
    void RoundTipAniEnd();

    eng::Ref<eng::Transform> ribbon;
    static constexpr float kLength = 1.3f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::SequenceHandle play_;
};

}  // namespace cr
