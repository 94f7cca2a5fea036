#pragma once
// The force meter: a hand sweeping up and down a bar with a yellow and a green zone, read when the
// player taps. Each time the meter is shown the zones are sized for the contest tier, the yellow zone
// moves to a random height and the hand starts again from the bottom.
#include <array>

#include "platform/core/core.h"
#include "platform/routine/routine.h"
#include "platform/ui/ui.h"

namespace cr {

class ForceItem : public eng::Component {
public:
    const char* TypeName() const override { return "ForceItem"; }

    // Force of a tap now: 14 on the green zone, 7 on the yellow one, else 0.
    float ForceProb() const;
    // Sizes and places the zones for `tier` (1 to 4; others keep the layout) and puts the hand at the bottom.
    void LayOut(int tier);
    // One step of the sweep.
    void Step();
    // The hand's height on the bar (0 to 500).
    float HandPosition() const;

    eng::Ref<eng::RectTransform> slider_Yellow;
    eng::Ref<eng::RectTransform> slider_Green;
    eng::Ref<eng::RectTransform> slider_Hand;
    float speed = 5;
    int hand_Dir = 1;
    // Rectangles of the zones (local, about their pivots), taken from the zone transforms when unset.
    eng::Rect rect_Green, rect_Yellow;
    std::array<float, 4> areaBase_Yellow{0.5f, 0.42f, 0.34f, 0.26f};
    std::array<float, 4> areaBase_Green{0.2f, 0.16f, 0.12f, 0.08f};
    float waitSecond = 0.01f;

    static constexpr float kZoneWidth = 28;
    static constexpr float kAreaUnits = 512;
    static constexpr float kHandTop = 500;
    static constexpr float kZoneRange = 240;

protected:
    void OnEnable() override;

private:
    eng::Routine Sweep();
};

}  // namespace cr
