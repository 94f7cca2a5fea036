#pragma once
// A directional light: shines along its object's forward (+Z) axis. The renderer uses the first active one
// (or a default light from above and in front when there is none) plus a flat ambient term.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class Light : public Component {
public:
    Light() { NoFrameUpdates(); }
    const char* TypeName() const override { return "Light"; }

    Color color = Color::White();
    float intensity = 1;
    Color ambient{0.45f, 0.45f, 0.5f, 1};
};

}  // namespace eng
