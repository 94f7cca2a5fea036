#pragma once
// An entry of the manager's list of root tweens. Internal to the tween library.
#include <memory>

#include "platform/tween/tween_core.h"
#include "platform/tween/tween_manager.h"

namespace eng {

// A root tween and, while it is in the plain state, what its plain frame reads (next to each other,
// so the ordinary frame of a float tween touches the list, the tween's first lines and its setter).
struct TweenManager::Entry {
    std::shared_ptr<detail::Tween> tween;
    double plainEnd = 0;  // SurelyBeforeLoopEnd of the tween
    detail::PlainFloat plain;
};

}  // namespace eng
