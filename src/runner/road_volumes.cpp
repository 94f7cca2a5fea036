/*
 * Collects the live, enabled trigger colliders under a root with their world boxes, for a caller
 * that asks again and again as the runner moves. Each pass goes through the physics world's list
 * and reuses the box kept from earlier passes while the collider's shape and placement stamps are
 * unchanged. That list need not follow the tree, so a separate comparison gives the tree order.
 */
#include "runner/road_volumes.h"

#include <algorithm>

#include "platform/core/context.h"
#include "platform/core/game_object.h"

namespace cr {

bool RoadVolumes::Under(const eng::GameObject* g, const eng::GameObject* root) {
    if (g == root) return true;
    const eng::GameObject* p = g->parentObject();
    // Remembers the answer for the last parent, as neighbours in the list often share one. It
    // holds for a single root and pass, so Find clears it.
    if (p != parent_) {
        parent_ = p;
        parentUnder_ = false;
        for (const eng::GameObject* a = p; a && !parentUnder_; a = a->parentObject())
            parentUnder_ = a == root;
    }
    return parentUnder_;
}

const eng::Bounds* RoadVolumes::BoxOf(const eng::Collider& volume, const eng::Vector3& near, float reach) {
    // Far more than the rounding of two ways to the same middle can differ by.
    constexpr float kSlack = 1;
    Kept& k = kept_[&volume];
    k.seen = pass_;
    const eng::Transform* t = volume.transform();
    const uint64_t above = stamps_.OfParent(t);
    const uint64_t stamp = std::max(above, t->placementStamp());
    const eng::ColliderShape local = volume.LocalShape();
    const bool same = k.serial == volume.serial() && k.local == local;
    if (same && k.stamp == stamp) return &k.box;
    // Here only the object's own rotation can have changed, so the box's middle stays within
    // offset of the kept position. With the position 40 away, an offset of 2 and a reach of 30, 38
    // > 31 and the new box is not needed. The old stamp is left in place, so the box is worked out
    // once it may be near.
    if (same && k.above == above && k.localPosition == t->localPosition() &&
        k.localScale == t->localScale() && glm::length(k.at - near) - k.offset > reach + kSlack)
        return nullptr;
    const eng::WorldPose pose = poses_.Of(t);
    k.serial = volume.serial(), k.stamp = stamp, k.above = above, k.local = local;
    k.localPosition = t->localPosition(), k.localScale = t->localScale();
    k.box = volume.BoundsAt(pose);
    k.at = pose.position;
    k.offset = glm::length(local.Scaled(pose.scale).center);
    return &k.box;
}

const std::vector<RoadVolumes::Volume>& RoadVolumes::Find(const eng::Transform& root,
                                                          const eng::Vector3& near, float reach) {
    ++pass_;
    found_.clear();
    parent_ = nullptr, parentUnder_ = false;
    // Stamps and poses hold for one pass only, since objects may move between passes.
    stamps_ = {}, poses_ = {};
    const eng::GameObject* top = root.gameObject();
    auto& world = eng::Context::Current().Service<eng::PhysicsWorld>();
    for (size_t i = 0; i < world.colliderCount(); ++i) {
        const eng::Collider* c = world.colliderAt(i);
        if (!c || !c->isTrigger || !c->enabled() || !c->IsAlive()) continue;
        const eng::GameObject* g = c->gameObject();
        if (!g->IsAlive() || !g->activeInHierarchy() || !Under(g, top)) continue;
        // This is no full distance filter: an unchanged box is returned however far away it is, so
        // the caller still has to cut by range.
        if (const eng::Bounds* box = BoxOf(*c, near, reach)) found_.push_back({c, *box});
    }
    // Forgets colliders this pass did not reach, so entries for destroyed ones do not pile up.
    std::erase_if(kept_, [this](const auto& k) { return k.second.seen != pass_; });
    return found_;
}

bool RoadVolumes::WalkedBefore(const eng::Collider& a, const eng::Collider& b) {
    const eng::GameObject* ga = a.gameObject();
    const eng::GameObject* gb = b.gameObject();
    if (ga == gb) {
        const eng::Component* first = nullptr;
        ga->ForEachComponent([&](const eng::Component* c) {
            if (!first && (c == &a || c == &b)) first = c;
        });
        return first == &a;
    }
    // The two chains from their roots down, compared where they part.
    std::vector<const eng::GameObject*> ca, cb;
    for (const eng::GameObject* g = ga; g; g = g->parentObject()) ca.insert(ca.begin(), g);
    for (const eng::GameObject* g = gb; g; g = g->parentObject()) cb.insert(cb.begin(), g);
    size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == ca.size()) return true;  // a's object holds b's: it comes first
    if (i == cb.size()) return false;
    // For chains R/A/X and R/B the paths part at A and B, whose sibling order decides.
    return ca[i]->transform()->GetSiblingIndex() < cb[i]->transform()->GetSiblingIndex();
}

}  // namespace cr
