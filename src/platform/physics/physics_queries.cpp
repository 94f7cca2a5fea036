/*
 * Static entry points that forward each query or layer setting to the physics world of the current
 * context. What a call sees therefore depends on which context is current when it runs.
 */
#include "platform/physics/physics_queries.h"

#include "platform/core/context.h"
#include "platform/physics/physics_world.h"

namespace eng {

namespace {
PhysicsWorld& World() {
    return Context::Current().Service<PhysicsWorld>();
}
}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* hit,
                      QueryTriggerInteraction triggers) {
    // Collects and sorts every hit just to take the first, so equal distances resolve as in
    // RaycastAll. On a miss `hit` stays untouched; it may be null when only the answer matters.
    auto hits = World().RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    if (hit) *hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return World().RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().OverlapSphere(center, radius, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // The world stores which layers collide, so the answer is inverted.
    return !World().LayersCollide(layerA, layerB);
}

}  // namespace eng
