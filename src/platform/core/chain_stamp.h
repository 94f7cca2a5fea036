#pragma once
// The newest placement stamp on a transform's chain (the transform and its ancestors, as far as a world pose
// is composed from them): a pose or box worked out from the chain is still exact while this stays the same,
// so a reader keeps it instead of composing the chain again. One pass over objects that come by siblings
// (colliders in the order they joined, the items of one road block) reads their parent's chain once; the
// pass must change no transform while it runs.
#include <cstdint>

namespace eng {

class Transform;

class ChainStamp {
public:
    uint64_t Of(const Transform* t);
    // The newest stamp above the transform (0 for a root).
    uint64_t OfParent(const Transform* t);
    // The same without the remembered parent, for a single look.
    static uint64_t Newest(const Transform* t);

private:
    const Transform* parent_ = nullptr;
    uint64_t parentStamp_ = 0;
};

}  // namespace eng
