#pragma once
// The engine core: objects, components, transforms, scenes, weak references, time, random, log,
// and the context that owns them.
#include "platform/core/chain_stamp.h"
#include "platform/core/component.h"
#include "platform/core/context.h"
#include "platform/core/creator_link.h"
#include "platform/core/creator_scope.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
