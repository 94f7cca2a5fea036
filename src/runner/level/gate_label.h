#pragma once
// A gate's label over the road: the top of the screen belongs to the HUD (coins, cards, the level bar), so
// the label shows only once the camera sees it below that band, and fades while it lies within it.
#include "platform/core/core.h"
#include "platform/render/text_mesh.h"

namespace cr {

class GateLabel : public eng::Component {
public:
    const char* TypeName() const override { return "GateLabel"; }

    // The share of the screen's height, from the top, that the HUD keeps.
    static constexpr float kHudBand = 0.26f;

protected:
    void LateUpdate() override;

private:
    float alpha_ = 1;
};

}  // namespace cr
