#pragma once
// A hit-point bar in the world: the fill sprite shrinks toward the bar's left end as the fill amount drops.
#include "platform/core/core.h"

namespace cr {

class CardHpBar : public eng::Component {
public:
    CardHpBar() { NoFrameUpdates(); }
    const char* TypeName() const override { return "CardHpBar"; }
    std::string DescribeJson() const override;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float f);

    eng::Ref<eng::Transform> fill;  // the coloured part, centred on the bar at full length
    float width = 1;                // full length in the bar's local units

private:
    float fillAmount_ = 1;
};

}  // namespace cr
