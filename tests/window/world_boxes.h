#pragma once
// Where world objects land on the window, seen by the main camera, for the staging tool's answers: the box
// an object's renderers cover and the boxes of the labels shown in the scene (window pixels from the
// top-left, as the screenshots have them).
#include <nlohmann/json.hpp>

#include "platform/core/core.h"

namespace crtest {

// [x0, y0, x1, y1] of the meshes and sprites of `object` and its shown children; empty when none.
nlohmann::ordered_json RenderedBox(eng::GameObject& object);

// Every shown label of the scene in front of the camera: {"path", "text", "rect"}.
nlohmann::ordered_json WorldLabels();

}  // namespace crtest
