#pragma once
// Which colliders a query sees (internal to platform_physics).
#include "platform/core/game_object.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/raycast_hit.h"

namespace eng {

struct QueryFilter {
    int layerMask = ~0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;

    // The live collider behind a broadphase proxy when the query sees it, else null. A collider destroyed
    // earlier in the frame is already gone for queries.
    Collider* Accept(const void* proxy) const {
        PhysicsBody* b = BulletScene::BodyOf(proxy);
        Collider* c = b ? b->collider : nullptr;
        if (!c || !c->isActiveAndEnabled()) return nullptr;
        if (triggers == QueryTriggerInteraction::Ignore && c->isTrigger) return nullptr;
        return (static_cast<unsigned>(layerMask) >> (c->gameObject()->layer() & 31)) & 1u ? c : nullptr;
    }
};

}  // namespace eng
