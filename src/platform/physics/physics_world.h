#pragma once
// The physics world: a context service (ctx.Service<PhysicsWorld>()) that keeps the enabled colliders
// in a Bullet collision world, runs in every fixed step (Engine phase Physics) and there reports
// trigger and collision contacts, in an order that depends only on the order colliders were created.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/chain_stamp.h"
#include "platform/core/math.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/sibling_poses.h"

namespace eng {

class Collider;
class Context;
class Transform;
class BulletScene;
struct TouchingPair;
struct ContactTouch;
class ContactBook;
struct PhysicsBody;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: colliders follow their transforms, contacts are found and reported.
    void Step();

    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool LayersCollide(int layerA, int layerB) const;

    // Colliders' side: they join when enabled and leave when disabled, deactivated or destroyed.
    void Add(Collider* c);
    void Remove(Collider* c, bool reportExits);
    // The colliders taking part, in the order they joined; a slot reads null while one that left during a
    // step still holds it.
    size_t colliderCount() const { return bodies_.size(); }
    Collider* colliderAt(size_t i) const;
    // Brings every collider to where its transform is now (queries call it first).
    void SyncPoses();
    // Places one collider where its transform is now (after a controller move).
    void SyncOne(Collider* c);
    BulletScene& scene() { return *scene_; }

private:
    // The poses of one pass over the bodies.
    struct PoseCache {
        SiblingPoses poses;
        ChainStamp stamps;
    };
    void SyncBody(PhysicsBody& b, PoseCache& poses);
    void PlaceBody(PhysicsBody& b, const WorldPose& pose);
    void Rebuild(PhysicsBody& b);
    void Compact();

    Context* ctx_;
    int systemId_ = 0;
    std::unique_ptr<BulletScene> scene_;
    std::unique_ptr<ContactBook> book_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // in serial order
    uint32_t nextSerial_ = 1;
    std::array<uint32_t, 32> layerMasks_;
    int iterating_ = 0;
    bool removedPending_ = false;
    // Scratch of the step, kept so that a step allocates nothing once warmed up.
    std::vector<Collider*> dead_, changed_;
    std::vector<TouchingPair> pairs_;
    std::vector<ContactTouch> touching_;
};

}  // namespace eng
