/*
 * Takes the maximum placement stamp over a transform and its ancestors, at most 64 objects; the
 * instance methods remember the last parent asked about, so a run of siblings shares one walk.
 */
#include "platform/core/chain_stamp.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace eng {

uint64_t ChainStamp::Newest(const Transform* t) {
    // The same walk as a pose composed from the root (its depth limit included).
    uint64_t newest = 0;
    int n = 0;
    for (const GameObject* g = t->gameObject(); g && n < 64; g = g->parentObject(), ++n)
        newest = std::max(newest, g->transform()->placementStamp());
    return n == 0 ? t->placementStamp() : newest;
}

uint64_t ChainStamp::Of(const Transform* t) {
    return std::max(OfParent(t), t->placementStamp());
}

uint64_t ChainStamp::OfParent(const Transform* t) {
    const GameObject* g = t->gameObject();
    const GameObject* p = g ? g->parentObject() : nullptr;
    if (!p) return 0;
    // A stamp that changes while this parent is remembered goes unseen.
    if (p->transform() != parent_) parent_ = p->transform(), parentStamp_ = Newest(parent_);
    return parentStamp_;
}

}  // namespace eng
