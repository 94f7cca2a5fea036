#pragma once
// A dark overlay with a rectangular hole (tutorial guides point at one button this way): it draws
// everywhere but the hole and takes presses everywhere but the hole, so a press in the hole reaches
// whatever lies below.
#include "platform/ui/graphic.h"

namespace eng {

class HoleOverlay : public Graphic {
public:
    HoleOverlay() { SetColor({0, 0, 0, 0.7f}); }
    const char* TypeName() const override { return "HoleOverlay"; }
    std::string DescribeJson() const override;

    // The hole follows this rectangle (its bounding box in the overlay's space) when set...
    Ref<RectTransform> target;
    // ...otherwise it is this rectangle in the overlay's local space. An empty one means no hole.
    Rect hole{};
    // Grows the hole on every side, in the overlay's local units.
    float padding = 0;

    // The hole in local space, clipped to the overlay's rectangle (empty when there is none).
    Rect HoleRectLocal() const;

    void PopulateMesh(UIMesh& mesh) const override;
    bool IsRaycastLocationValid(Vector2 canvasPoint) const override;
};

}  // namespace eng
