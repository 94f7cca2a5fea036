// PhysicsWorld's ray and overlap queries.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/bt_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/query_filter.h"

namespace eng {

namespace {

// Gathers every collider along the ray that the filter accepts, in whatever order Bullet meets
// them; RaycastAll sorts afterwards.
struct RayCollector : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    struct Hit {
        Collider* collider;
        float fraction;
        Vector3 normal;
    };
    std::vector<Hit> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accept(proxy) != nullptr; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        auto* body = static_cast<PhysicsBody*>(r.m_collisionObject->getUserPointer());
        // Bullet may hand over the normal in the object's own space; the object's rotation then
        // turns it into world space.
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({body->collider, static_cast<float>(r.m_hitFraction), glm::normalize(bt::FromBt(n))});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep looking: every hit is wanted
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe = nullptr;
    std::vector<Collider*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accept(proxy) != nullptr; }
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet may pass the probe as either side of the pair, so the other side is picked by
        // comparison.
        const btCollisionObject* other =
            w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
        // Positive distance means a gap: a point at 0.01 is near but not touching, one at 0
        // counts.
        if (p.getDistance() <= 0)
            found.push_back(static_cast<PhysicsBody*>(other->getUserPointer())->collider);
        return 0;
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    float len = glm::length(ray.direction);
    // Written as negated comparisons so that NaN is refused too, along with a zero direction.
    if (!(len > 1e-12f) || !(maxDistance > 0)) return out;
    // Transforms may have moved since the last step; the ray must meet colliders where they are
    // now.
    SyncPoses();
    Vector3 dir = ray.direction / len;
    // Keeps the end point finite when the caller passes infinity as the distance.
    float reach = std::min(maxDistance, 1e6f);
    RayCollector cb;
    cb.filter = {layerMask, triggers};
    Vector3 to = ray.origin + dir * reach;
    scene_->world().rayTest(bt::ToBt(ray.origin), bt::ToBt(to), cb);
    // Equal fractions fall back to the serial, which makes the order independent of Bullet's
    // traversal.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const auto& a, const auto& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction
                                        : a.collider->serial() < b.collider->serial();
    });
    for (const auto& h : cb.hits) {
        // Fractions run over the cast length: 0.25 of a reach of 40 is a distance of 10.
        float d = h.fraction * reach;
        out.push_back({h.collider, ray.origin + dir * d, h.normal, d});
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!(radius > 0)) return {};
    SyncPoses();
    btSphereShape sphere(radius);
    // A temporary object, tested against the world without being added to it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(bt::ToBt(center, Quaternion(1, 0, 0, 0)));
    OverlapCollector cb;
    cb.filter = {layerMask, triggers};
    cb.probe = &probe;
    scene_->world().contactTest(&probe, cb);
    auto& f = cb.found;
    // One collider can report several contact points. Sorting by serial puts its repeats side by
    // side, which unique needs, and gives creation order.
    std::sort(f.begin(), f.end(), [](Collider* a, Collider* b) { return a->serial() < b->serial(); });
    f.erase(std::unique(f.begin(), f.end()), f.end());
    return f;
}

}  // namespace eng
