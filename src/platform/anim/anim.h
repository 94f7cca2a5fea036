#pragma once
// Animation: keyframed clips over the joints of a model, the animator (controller states, cross-fades,
// parameters, transitions, state listeners, clip markers), legacy clip playback, and the registry of
// controllers by path.
#include "platform/anim/animation.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animation_player.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/animator_controller_registry.h"
#include "platform/anim/animator_state_info.h"
