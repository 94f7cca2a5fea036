#pragma once
// A hit-point bar in the world: the fill sprite shrinks toward the bar's left end as the fill amount drops,
// and turns from green to amber to red, so that a duel's course reads from across the screen.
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

    static constexpr eng::Color kFull{0.32f, 0.88f, 0.36f, 1}, kHalf{1, 0.75f, 0.2f, 1},
        kLow{0.95f, 0.3f, 0.22f, 1};

    eng::Ref<eng::Transform> fill;  // the coloured part, centred on the bar at full length
    float width = 1;                // full length in the bar's local units

private:
    float fillAmount_ = 1;
};

}  // namespace cr
