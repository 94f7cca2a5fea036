#pragma once
// One started routine as the scheduler keeps it (internal to the routine library).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/core.h"
#include "platform/routine/routine.h"

namespace eng::detail {

// Linked to its owner component, and to the component whose code it is when that is another one:
// either death stops it and destroys its frames at once, while that component's memory is still there
// for the destructors of the routine's locals.
struct RoutineTask : OwnedLink {
    RoutineScheduler* scheduler = nullptr;
    Context* ctx = nullptr;
    Component* owner = nullptr;
    // The owner's token, not a Ref: it identifies the owner even after it died (StopAllRoutines
    // from OnDestroy), and no new component at the same address can be mistaken for it.
    std::shared_ptr<LifeToken> ownerToken;
    uint32_t deactivations = 0;
    CreatorLink creator{*this};

    // Outermost routine first; the last one is the one suspended.
    std::vector<Routine::Handle> frames;
    WaitCondition wait;
    int waitFrame = 0;
    double waited = 0;  // seconds accumulated since waitFrame

    bool executing = false;  // its code is on the stack: stopping must wait for the next suspension
    bool stopRequested = false;
    bool finished = false;

    bool OwnerActive() const {
        if (!ownerToken->object) return false;
        GameObject* g = owner->gameObject();
        return g->activeInHierarchy() && g->deactivationCount() == deactivations;
    }
    bool Running() const { return !finished && !stopRequested && OwnerActive(); }
    // The component whose code the routine is (see RoutineScheduler::Start).
    Component* code() const { return creator.owner() ? static_cast<Component*>(creator.owner()) : owner; }

protected:
    void OnOwnerGone() override;
};

}  // namespace eng::detail
