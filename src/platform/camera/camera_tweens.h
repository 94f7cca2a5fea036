#pragma once
// Tween shortcuts for camera rigs; each tween's target is the dolly, so it dies with it.
#include "platform/tween/tween.h"

namespace eng {

class TrackedDolly;

// Moves the dolly along its path to `end` (0..1).
TweenHandle DOPathPosition(TrackedDolly* dolly, float end, float duration);

}  // namespace eng
