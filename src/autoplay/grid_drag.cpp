#include "autoplay/grid_drag.h"

#include <algorithm>

namespace cr::autoplay {

namespace {

// The share of the window's height one drag covers at most, and where it starts from the edge.
constexpr float kReach = 0.8f, kInset = 0.1f;

}  // namespace

GridDrag DragToward(const CanvasBox& w, float y) {
    const float height = w.top - w.bottom, middle = (w.top + w.bottom) / 2;
    // The content follows the finger: an item below the window comes up with a drag upwards.
    const float shift = std::clamp(middle - y, -kReach * height, kReach * height);
    const float from = shift > 0 ? w.bottom + kInset * height : w.top - kInset * height;
    return GridDrag{(w.left + w.right) / 2, from, from + shift};
}

}  // namespace cr::autoplay
