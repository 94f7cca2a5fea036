#pragma once
// A finger's drag on a scrolled list or grid, as a player brings an item outside its window into view.
#include <optional>

namespace cr::autoplay {

// A rectangle in canvas points.
struct CanvasBox {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// A vertical drag: press at (x, fromY), move to (x, toY), hold still, let go.
struct GridDrag {
    float x = 0, fromY = 0, toY = 0;
};

// The drag that moves an item at canvas height `y` toward the middle of the window, at most most of the
// window's height at a time, the finger inside the window from press to release.
GridDrag DragToward(const CanvasBox& window, float y);

}  // namespace cr::autoplay
