#pragma once
// The tween engine: tweens, sequences, easings, loops, delays, callbacks, kill / pause / restart,
// target binding, and the transform shortcuts. See tweens.h for how to create them.
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_types.h"
#include "platform/tween/tweens.h"
