/*
 * Keeps a PhysicsBody for each collider that takes part and brings its Bullet object into line
 * with the collider's transform and shape. Add and Remove change the membership; SyncBody and
 * PlaceBody redo only what a change calls for, with Rebuild as the full path. bodies_ stays sorted
 * by serial. A removal while iterating_ is above zero only empties the slot, which a later Compact
 * erases, so loops that use a body's collider must allow for null.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_book.h"
#include "platform/physics/physics_body.h"

namespace eng {

PhysicsWorld::PhysicsWorld() : ctx_(&Context::Current()) {
    // Bit y of entry x says whether layers x and y collide; at the start all of them do.
    layerMasks_.fill(~0u);
    scene_ = std::make_unique<BulletScene>(layerMasks_);
    book_ = std::make_unique<ContactBook>();
    systemId_ = ctx_->engine().AddSystem(Phase::Physics, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // The engine's callback captures this, so it goes first. Colliders that outlive the world are
    // then cut loose, and their destructors find world_ null.
    ctx_->engine().RemoveSystem(systemId_);
    book_->Clear();
    for (auto& b : bodies_) {
        scene_->Erase(*b);
        if (b->collider) b->collider->world_ = nullptr, b->collider->body_ = nullptr;
    }
    bodies_.clear();
}

void PhysicsWorld::Add(Collider* c) {
    if (c->world_) return;
    // A returning collider keeps its first serial and so its old place: with 1 and 3 present, 2
    // goes back between them.
    if (!c->serial_) c->serial_ = nextSerial_++;
    auto body = std::make_unique<PhysicsBody>();
    body->collider = c;
    body->serial = c->serial_;
    c->world_ = this;
    c->body_ = body.get();
    Rebuild(*body);
    auto at = std::lower_bound(bodies_.begin(), bodies_.end(), body->serial,
                               [](const auto& b, uint32_t s) { return b->serial < s; });
    bodies_.insert(at, std::move(body));
}

void PhysicsWorld::Remove(Collider* c, bool reportExits) {
    if (c->world_ != this) return;
    PhysicsBody* b = c->body_;
    scene_->Erase(*b);
    b->collider = nullptr;
    c->world_ = nullptr;
    c->body_ = nullptr;
    removedPending_ = true;
    // Outside a pass this frees b, which must not be used from here on.
    Compact();
    // Last, as it may run listeners (which may even enable the collider again).
    book_->EndAll(c, reportExits);
}

Collider* PhysicsWorld::colliderAt(size_t i) const {
    return bodies_[i]->collider;
}

void PhysicsWorld::Compact() {
    if (iterating_ > 0 || !removedPending_) return;
    std::erase_if(bodies_, [](const auto& b) { return b->collider == nullptr; });
    removedPending_ = false;
}

// Reads everything afresh from the collider and enters the Bullet object again. Changes of layer,
// trigger flag, world-size shape or layer matrix come through here; a mere move needs only
// scene_->Place.
void PhysicsWorld::Rebuild(PhysicsBody& b) {
    Collider* c = b.collider;
    scene_->Erase(b);
    b.pose = PoseOf(c->transform());
    b.poseStamp = ChainStamp::Newest(c->transform());
    b.local = c->LocalShape();
    PlaceShape(b.local, b.pose, b.built, b.position, b.rotation);
    b.owner = c->gameObject();
    b.layer = c->gameObject()->layer();
    b.trigger = c->isTrigger;
    b.moved = true;
    // A shape without volume, or placed at a non-finite position, takes no part until that changes.
    if (IsFinite(b.position) && IsFinite(b.rotation) && !b.built.IsDegenerate()) scene_->Insert(b);
}

void PhysicsWorld::SyncBody(PhysicsBody& b, PoseCache& poses) {
    // A chain that did not change since the body's pose was worked out still gives that pose.
    const Transform* t = b.collider->transform();
    const uint64_t stamp = poses.stamps.Of(t);
    // PlaceBody still runs with the old pose, because the collider's own shape may have changed
    // while its transform did not.
    if (stamp == b.poseStamp) return PlaceBody(b, b.pose);
    PlaceBody(b, poses.poses.Of(t));
    b.poseStamp = stamp;
}

void PhysicsWorld::PlaceBody(PhysicsBody& b, const WorldPose& pose) {
    ColliderShape local = b.collider->LocalShape();
    if (pose == b.pose && local == b.local) return;  // the common case: a collider standing still
    b.pose = pose;
    b.local = local;
    ColliderShape shape;
    Vector3 position;
    Quaternion rotation;
    PlaceShape(local, pose, shape, position, rotation);
    // A body that is out of the scene, for want of volume or a finite position, gets another try
    // whenever its pose or shape changes.
    if (!(shape == b.built) || !b.inWorld) {
        Rebuild(b);
    } else if (position != b.position || rotation != b.rotation) {
        b.position = position;
        b.rotation = rotation;
        b.moved = true;
        scene_->Place(b);
    }
}

void PhysicsWorld::SyncOne(Collider* c) {
    // A fresh cache, since poses and stamps from an earlier pass may predate the move.
    PoseCache poses;
    if (c->world_ == this && c->IsAlive()) SyncBody(*c->body_, poses);
}

void PhysicsWorld::SyncPoses() {
    ++iterating_;
    PoseCache poses;
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (Collider* c = bodies_[i]->collider; c && c->IsAlive()) SyncBody(*bodies_[i], poses);
    --iterating_;
    Compact();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Layer numbers wrap into 0 to 31, so 33 means 1. Both rows are changed to keep the matrix
    // symmetric: ignoring 2 and 5 clears bit 5 of entry 2 and bit 2 of entry 5.
    a &= 31, b &= 31;
    auto set = [&](int x, int y) {
        if (ignore)
            layerMasks_[static_cast<size_t>(x)] &= ~(1u << y);
        else
            layerMasks_[static_cast<size_t>(x)] |= 1u << y;
    };
    set(a, b), set(b, a);
    // Pairs are filtered when they form: let every pair form again.
    ++iterating_;
    for (auto& body : bodies_)
        if (body->collider) Rebuild(*body);
    --iterating_;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (layerMasks_[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u;
}

}  // namespace eng
