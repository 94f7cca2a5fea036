#pragma once
// Queries against the colliders of the current context's physics world, and its layer matrix.
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/raycast_hit.h"

namespace eng {

class Collider;

class Physics {
public:
    static constexpr int AllLayers = ~0;

    // The nearest hit within maxDistance among colliders whose object's layer is in layerMask.
    // A ray that starts inside a collider does not hit it.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* hit,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every hit, nearest first (equal distances in the order the colliders were created).
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance, int layerMask,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Colliders touching the sphere, in the order they were created.
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, int layerMask,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Layers that ignore each other have no contacts and do not block each other's controller.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace eng
