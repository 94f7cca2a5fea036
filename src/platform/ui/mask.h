#pragma once
// Clipping of a subtree to a rectangle, for pointer presses now and for drawing later. Mask clips
// to its object's rectangle and is drawn through the shape of the graphic on its object (a stencil
// for the renderer); RectMask2D clips to its rectangle inset by padding (a scissor rectangle).
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace eng {

class Mask : public Component {
public:
    Mask() { NoFrameUpdates(); }
    const char* TypeName() const override { return "Mask"; }
    std::string DescribeJson() const override;

    // Whether the graphic on the mask's own object is drawn (it always shapes the clip).
    bool showMaskGraphic = true;

    bool ContainsScreenPoint(Vector2 screenPoint) const;
};

class RectMask2D : public Component {
public:
    RectMask2D() { NoFrameUpdates(); }
    const char* TypeName() const override { return "RectMask2D"; }
    std::string DescribeJson() const override;

    // Insets from the left, bottom, right and top edges.
    Vector4 padding{0, 0, 0, 0};

    // The clip rectangle in the mask's local space.
    Rect ClipRectLocal() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
};

}  // namespace eng
