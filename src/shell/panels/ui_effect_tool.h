#pragma once
// Small shared UI animations.
#include <functional>

#include "platform/core/core.h"

namespace cr::UIEffectTool {

// Sets the node's scale to 0, activates it, and after `delay` scales it to `endScale` over
// `duration` with a slight overshoot; then runs `callback` if given.
void ScaleIn(eng::Transform* node, std::function<void()> callback = {}, float duration = 0.5f,
             float endScale = 1, float delay = 0);

}  // namespace cr::UIEffectTool
