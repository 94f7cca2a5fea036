/*
 * Keeps a Bullet collision world without dynamics and reports which bodies touch. Insert and Place
 * copy a body's pose into Bullet; FindTouching then updates the candidate pairs, measures those
 * that need it and reduces each contact manifold to at most one touching pair. Bullet objects lead
 * back to their PhysicsBody through a raw user pointer, so a body must keep its address while it
 * is in the world. The `moved` flags are only read here; the caller has to set and reset them
 * around each pass.
 */
#include "platform/physics/bullet_scene.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/bt_convert.h"
#include "platform/physics/physics_body.h"

namespace eng {

namespace {

// Layer matrix and "never with yourself" as the broadphase's pair filter.
struct LayerFilter : btOverlapFilterCallback {
    // Points at the caller's array, which must outlive the scene; later edits apply to pairs
    // tested from then on.
    const std::array<uint32_t, 32>* masks = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsBody* a = BulletScene::BodyOf(p0);
        const PhysicsBody* b = BulletScene::BodyOf(p1);
        if (!a || !b || a->owner == b->owner) return false;
        // For layers 3 and 5 this reads bit 5 of masks[3]. Only one direction is looked up and
        // Bullet decides which body is `a`, so the matrix has to be symmetric. The & 31 keeps the
        // index and the shift in range.
        return ((*masks)[static_cast<size_t>(a->layer & 31)] >> (b->layer & 31)) & 1u;
    }
};

// Nothing moved, nothing changed: the manifold of the last pass still holds. Otherwise the pair is
// measured afresh, without contact points cached from earlier passes.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const PhysicsBody* a = BulletScene::BodyOf(pair.m_pProxy0);
    const PhysicsBody* b = BulletScene::BodyOf(pair.m_pProxy1);
    // A new pair has no algorithm yet and is measured even if both bodies rest. Both bodies are
    // non-null, since LayerFilter rejects pairs without them.
    if (pair.m_algorithm && !a->moved && !b->moved) return;
    if (pair.m_algorithm) {
        btManifoldArray manifolds;
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Pools of contact manifolds and pair algorithms sized to the game's scenes (a few hundred touching pairs);
// Bullet's default pools of 4,096 each hold 4 MB per scene, and past the pool it allocates as it needs.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// Members are destroyed in reverse order, so the world goes first, while the dispatcher,
// broadphase and configuration it refers to still exist.
struct BulletScene::Impl {
    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    LayerFilter filter;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
};

BulletScene::BulletScene(const std::array<uint32_t, 32>& layerMasks) : impl_(std::make_unique<Impl>()) {
    impl_->filter.masks = &layerMasks;
    impl_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&impl_->filter);
    impl_->dispatcher.setNearCallback(NearCallback);
    impl_->world.setForceUpdateAllAabbs(false);
}

// Bullet's world visits the objects still listed in it when it is destroyed, so bodies must be
// erased before they are freed.
BulletScene::~BulletScene() = default;

btCollisionWorld& BulletScene::world() {
    return impl_->world;
}

PhysicsBody* BulletScene::BodyOf(const void* proxy) {
    auto* object =
        static_cast<btCollisionObject*>(static_cast<const btBroadphaseProxy*>(proxy)->m_clientObject);
    return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

std::unique_ptr<btCollisionShape> BulletScene::MakeShape(const ColliderShape& s) {
    switch (s.kind) {
        case ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(bt::ToBt(s.dims));
            // The default margin would swallow a small box: keep it inside half the thinnest side.
            float thinnest = std::min({s.dims.x, s.dims.y, s.dims.z});
            // btBoxShape takes half extents, so dims are half sizes. With dims (0.5, 0.02, 0.5)
            // the margin is 0.01; once the thinnest is 0.08 or more, it stays 0.04.
            box->setMargin(std::min(0.04f, thinnest * 0.5f));
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(s.dims.x);
        case ShapeKind::Capsule: {
            // Bullet's capsule height leaves out the caps: radius 0.5 and length 2 give a cylinder
            // of 1. A length below twice the radius gives 0, which is a sphere.
            float r = s.dims.x, cylinder = std::max(0.f, s.dims.y - 2 * r);
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
    }
    return nullptr;
}

void BulletScene::Insert(PhysicsBody& b) {
    // The old shape is freed below, so the object must leave the world before that.
    if (b.inWorld) Erase(b);
    if (!b.object) b.object = std::make_unique<btCollisionObject>();
    b.shape = MakeShape(b.built);
    b.object->setCollisionShape(b.shape.get());
    b.object->setUserPointer(&b);
    // Bullet skips pairs whose objects are both inactive; keeping them active leaves that choice
    // to NearCallback.
    b.object->setActivationState(DISABLE_DEACTIVATION);
    b.object->setWorldTransform(bt::ToBt(b.position, b.rotation));
    // Shape and pose must be set by now, because Bullet computes the bounding box here. The group
    // and mask given are not consulted once an overlap filter callback is installed.
    impl_->world.addCollisionObject(b.object.get(), btBroadphaseProxy::DefaultFilter,
                                    btBroadphaseProxy::AllFilter);
    b.inWorld = true;
}

void BulletScene::Erase(PhysicsBody& b) {
    if (!b.inWorld) return;
    // This also drops the object's cached pairs. Object and shape stay with the body.
    impl_->world.removeCollisionObject(b.object.get());
    b.inWorld = false;
}

void BulletScene::Place(PhysicsBody& b) {
    if (!b.inWorld) return;
    b.object->setWorldTransform(bt::ToBt(b.position, b.rotation));
    // FindTouching does not refresh bounding boxes, so without this the broadphase would go on
    // pairing the body at its old place.
    impl_->world.updateSingleAabb(b.object.get());
}

// Appends to `out` without clearing it.
void BulletScene::FindTouching(std::vector<TouchingPair>& out) {
    impl_->world.computeOverlappingPairs();
    impl_->dispatcher.dispatchAllCollisionPairs(impl_->broadphase.getOverlappingPairCache(),
                                                impl_->world.getDispatchInfo(), &impl_->dispatcher);
    int n = impl_->dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = impl_->dispatcher.getManifoldByIndexInternal(i);
        // Manifolds can hold points that are close but still apart. Distances of -0.01, -0.03 and
        // 0.005 select the second; 0.005 alone yields no pair.
        int deepest = -1;
        for (int k = 0; k < m->getNumContacts(); ++k)
            if (m->getContactPoint(k).getDistance() <= 0 &&
                (deepest < 0 ||
                 m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance()))
                deepest = k;
        if (deepest < 0) continue;
        const btManifoldPoint& p = m->getContactPoint(deepest);
        auto* a = static_cast<PhysicsBody*>(m->getBody0()->getUserPointer());
        auto* b = static_cast<PhysicsBody*>(m->getBody1()->getUserPointer());
        // Bullet's normal on body 1 points from body 1 toward body 0.
        Vector3 normal = bt::FromBt(p.m_normalWorldOnB);
        Vector3 point = bt::FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5);
        // Swapping the bodies reverses the normal's meaning, so it is negated to keep pointing
        // from b toward a. Serials 7 and 4 come out as 4 and 7.
        if (a->serial > b->serial) std::swap(a, b), normal = -normal;
        out.push_back({a, b, point, normal});
    }
}

}  // namespace eng

namespace eng {
PhysicsBody::PhysicsBody() = default;
// Defined here, where the Bullet types are complete, as destroying the body's owned object and
// shape requires.
PhysicsBody::~PhysicsBody() = default;
}  // namespace eng
