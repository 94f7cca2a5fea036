#pragma once
// The trigger volumes under the road with their world boxes, for the road ahead: the volumes a walk of the
// road's tree finds (enabled triggers on live, active objects under the root), read from the physics world's
// list of the colliders taking part instead of walking the road's every prop on each look, and of those
// only the ones whose middle may lie within a reach of a point. A box is exactly what `Collider::bounds`
// gives now. Most road items turn in place all the time (cards sway, coins spin): a volume whose object kept
// its place under a parent chain that did not move (ChainStamp) has its middle within the same distance of
// the object's place as before, so one that was far stays far without its box being worked out.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/physics.h"

namespace cr {

class RoadVolumes {
public:
    struct Volume {
        const eng::Collider* collider;
        eng::Bounds box;
    };
    // Every volume whose box's middle may lie within `reach` of `near` (and some beyond it), in the order
    // they joined the physics world; `WalkedBefore` gives the tree walk's order.
    const std::vector<Volume>& Find(const eng::Transform& root, const eng::Vector3& near, float reach);
    // Whether a walk of the tree (an object, its components in order, then its children in order) meets
    // `a` before `b`.
    static bool WalkedBefore(const eng::Collider& a, const eng::Collider& b);

private:
    bool Under(const eng::GameObject* g, const eng::GameObject* root);
    // The volume's box, or null when its middle is certainly farther than `reach` from `near`.
    const eng::Bounds* BoxOf(const eng::Collider& volume, const eng::Vector3& near, float reach);

    struct Kept {
        uint32_t serial = 0;  // the collider's, so a new one at a freed one's address is not taken for it
        uint64_t stamp = 0;   // the chain's when the box was worked out
        uint64_t above = 0;   // the chain's above the object, then
        eng::Vector3 localPosition{0}, localScale{0};
        eng::ColliderShape local;
        eng::Bounds box;
        eng::Vector3 at{0};  // the object's place, then; the box's middle lies `offset` from it
        float offset = 0;
        unsigned seen = 0;
    };
    std::unordered_map<const eng::Collider*, Kept> kept_;
    std::vector<Volume> found_;
    unsigned pass_ = 0;
    eng::ChainStamp stamps_;
    eng::SiblingPoses poses_;
    // The last parent asked about in a pass: the volumes of one road block come one after the other.
    const eng::GameObject* parent_ = nullptr;
    bool parentUnder_ = false;
};

}  // namespace cr
