// PhysicsWorld::Step: the fixed-step pass of the physics world.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_book.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace eng {

void PhysicsWorld::Step() {
    // Colliders destroyed since the last step leave first (their memory lasts until the end of the
    // frame); colliders whose layer or trigger flag changed start their contacts afresh.
    auto& dead = dead_;
    auto& changed = changed_;
    dead.clear(), changed.clear();
    ++iterating_;
    PoseCache poses;
    for (auto& b : bodies_) {
        Collider* c = b->collider;
        if (!c) continue;
        if (!c->IsAlive()) {
            dead.push_back(c);
        } else if (c->gameObject()->layer() != b->layer || c->isTrigger != b->trigger) {
            changed.push_back(c);
        } else {
            SyncBody(*b, poses);
        }
    }
    --iterating_;
    for (Collider* c : dead) Remove(c, true);
    for (Collider* c : changed) {
        if (c->world_ != this) continue;
        Rebuild(*c->body_);
        book_->EndAll(c, true);
    }

    auto& pairs = pairs_;
    auto& touching = touching_;
    pairs.clear(), touching.clear();
    scene_->FindTouching(pairs);
    for (auto& b : bodies_) b->moved = false;
    for (const TouchingPair& p : pairs) {
        if (!p.a->collider || !p.b->collider) continue;
        uint64_t key = (static_cast<uint64_t>(p.a->serial) << 32) | p.b->serial;
        touching.push_back(
            {key, p.a->collider, p.b->collider, p.a->trigger || p.b->trigger, p.point, p.normal});
    }
    std::sort(touching.begin(), touching.end(), [](const auto& x, const auto& y) { return x.key < y.key; });
    touching.erase(std::unique(touching.begin(), touching.end(),
                               [](const auto& x, const auto& y) { return x.key == y.key; }),
                   touching.end());
    book_->Update(touching);
}

}  // namespace eng
