#pragma once
// Base of every panel view: the component on the root of a panel's template.
#include <algorithm>

#include "platform/core/core.h"

namespace cr {

class ViewComponent : public eng::Component {
public:
    const char* TypeName() const override { return "ViewComponent"; }
    // The canvas layer the panel sits on, clamped to 0..9 both when set and when read.
    int CanvasLayer() const { return std::clamp(canvasLayer, 0, 9); }
    void SetCanvasLayer(int layer) { canvasLayer = std::clamp(layer, 0, 9); }

    // As stored in the template; a view that does not set its layer keeps this value.
    int canvasLayer = 0;
};

}  // namespace cr
