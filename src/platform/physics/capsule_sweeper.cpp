/*
 * Answers how far an upright capsule can travel and how to push it out of what it overlaps. Both
 * queries use a capsule grown by the skin and ask the shared Bullet world, with Blocks choosing
 * which colliders count. Sweep gathers its hits in a SweepCollector and shortens the distance to
 * the nearest one; Depenetrate repeats a contact test, moving by the deepest overlap that
 * OverlapCollector found. Neither query adds anything to the world, so they see bodies where they
 * were last placed.
 */
#include "platform/physics/capsule_sweeper.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/physics/bt_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/query_filter.h"

namespace eng {

namespace {

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const CapsuleSweeper* sweeper;
    std::function<bool(const void*)> blocks;
    Vector3 dir;
    float length = 0;
    Vector3 normal{0, 0, 0};
    float fraction = 1;
    bool hit = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Vector3 nn = glm::normalize(bt::FromBt(n));
        float f = static_cast<float>(r.m_hitFraction);
        // The normal has to face against the motion by a small margin. Otherwise the floor under a
        // controller walking along it would count as an obstacle and stop it.
        if (glm::dot(nn, dir) >= -1e-3f) return 1;
        // Of surfaces met at once (standing on a floor against a wall's edge), the most upward one
        // wins, so that the controller still knows it is on the ground. Bullet is told nothing of the
        // best so far (1 is returned), so every surface is reported.
        bool same = hit && std::abs(f - fraction) * length <= 2.5e-3f;
        if ((!hit || f < fraction) && !same) {
            fraction = f, normal = nn;
        } else if (same) {
            // The smaller fraction is kept even if the other surface supplies the normal, so the
            // capsule never goes past the nearer one.
            fraction = std::min(fraction, f);
            if (nn.y > normal.y) normal = nn;
        }
        hit = true;
        return 1;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    std::function<bool(const void*)> blocks;
    const btCollisionObject* probe = nullptr;
    // Starting from 0 means that only points with a negative distance, real overlaps, can set the
    // push.
    float deepest = 0;
    Vector3 push{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(proxy); }
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float d = static_cast<float>(p.getDistance());
        if (d < deepest) {
            deepest = d;
            Vector3 n = bt::FromBt(p.m_normalWorldOnB);  // from body 1 toward body 0
            // The probe may be either body of the pair, so the normal is turned to point out of
            // the other collider, toward the probe.
            push = w0->getCollisionObject() == probe ? n : -n;
        }
        return 0;
    }
};

}  // namespace

CapsuleSweeper::CapsuleSweeper(PhysicsWorld& world, const Collider& self, float radius, float height,
                               float skin)
    : world_(world), self_(self), radius_(radius), height_(height), skin_(std::max(0.f, skin)) {}

bool CapsuleSweeper::Blocks(const void* proxy) const {
    Collider* c = QueryFilter{}.Accept(proxy);
    return c && c != &self_ && !c->isTrigger && c->gameObject() != self_.gameObject() &&
           world_.LayersCollide(c->gameObject()->layer(), self_.gameObject()->layer());
}

CapsuleSweeper::Hit CapsuleSweeper::Sweep(const Vector3& from, const Vector3& delta) const {
    Hit out;
    float len = glm::length(delta);
    // Too short to have a direction: dividing by the length below would give none. The result is
    // no hit and distance 0.
    if (len < 1e-6f) return out;
    // The capsule grown by its skin touches what the capsule keeps its skin from.
    btCapsuleShape shape(radius_ + skin_, std::max(0.f, height_ - 2 * radius_));
    // The radius has the skin added but the cylinder does not, so radius 0.5, height 2 and skin
    // 0.08 sweep a capsule 2.16 long.
    SweepCollector cb;
    cb.blocks = [this](const void* p) { return Blocks(p); };
    cb.dir = delta / len;
    cb.length = len;
    Quaternion identity(1, 0, 0, 0);
    world_.scene().world().convexSweepTest(&shape, bt::ToBt(from, identity), bt::ToBt(from + delta, identity),
                                           cb);
    out.distance = len;
    if (!cb.hit) return out;
    out.hit = true;
    out.normal = cb.normal;
    constexpr float kClearance = 1e-3f;  // stop just short, so the next sweep does not start inside
    // A fraction of 0.5 over a length of 2 gives 0.999. The clamp keeps a hit at the very start
    // from giving a negative distance.
    out.distance = std::clamp(cb.fraction * len - kClearance, 0.f, len);
    return out;
}

Vector3 CapsuleSweeper::Depenetrate(Vector3 position) const {
    btCapsuleShape shape(radius_ + skin_, std::max(0.f, height_ - 2 * radius_));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    // Each round resolves only the deepest overlap, and that move may press the capsule into a
    // neighbour, hence up to four rounds.
    for (int i = 0; i < 4; ++i) {
        probe.setWorldTransform(bt::ToBt(position, Quaternion(1, 0, 0, 0)));
        OverlapCollector cb;
        cb.blocks = [this](const void* p) { return Blocks(p); };
        cb.probe = &probe;
        world_.scene().world().contactTest(&probe, cb);
        if (cb.deepest > -1e-3f) break;
        // An overlap of 0.05 moves the capsule 0.051, leaving the same small gap that Sweep
        // leaves.
        position += cb.push * (1e-3f - cb.deepest);
    }
    return position;
}

}  // namespace eng
