#pragma once
// Physics on Bullet's collision layer (no rigid-body dynamics): box, sphere and capsule colliders that
// follow their transforms, trigger and collision contacts reported in the fixed step to ContactListener
// components, ray casts and overlap queries with layer masks, and a character controller.
#include "platform/physics/bounds.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/sibling_poses.h"
#include "platform/physics/sphere_collider.h"
