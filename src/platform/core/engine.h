#pragma once
// The frame. Engine::Tick(dt) runs these slots, in this order:
//   1. Phase::Input systems (input state, then UI pointer routing, host timers, audio upkeep);
//   2. pending Starts; as many fixed steps of 0.02 s as the accumulated game time allows, each
//      running the Phase::Physics systems, then FixedUpdate of the components that have one;
//   3. pending Starts; Update of the components that have one;
//   4. Phase::AfterUpdate systems (frame routines resume);
//   5. Phase::Tweens systems (tweens and delayed calls, then what reads their results);
//   6. LateUpdate of the components that have one (camera rigs);
//   7. pending Starts, due delayed destroys, the destroy flush, pending scene loads;
//   8. Phase::Render systems.
// Inside a phase, systems run by their priority (SystemPriority), equal ones in the order added.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class Component;
class GameObject;
class Context;

// The components that take frame updates, one list per kind of update, holding only those that
// override it: a frame never calls an empty FixedUpdate or LateUpdate. Slots of removed components
// are nulled and swept at the end of the frame.
class Registry {
public:
    enum Kind { kFixedUpdate, kUpdate, kLateUpdate, kKinds };
    void Add(Component* c, unsigned kinds);
    void Remove(Component* c);
    template <class Fn>
    void ForEach(Kind k, Fn&& fn) {
        auto& list = lists_[k];
        const size_t n = list.size();  // components added meanwhile join next frame
        for (size_t i = 0; i < n; ++i)
            if (Component* c = list[i]) fn(c);
    }
    void Compact();
    size_t size(Kind k) const { return lists_[k].size(); }

private:
    std::vector<Component*> lists_[kKinds];
    size_t removed_ = 0;
};

enum class Phase {
    Input,        // before the fixed steps
    Physics,      // inside each fixed step, before FixedUpdate
    AfterUpdate,  // after Update: frame routines resume
    Tweens,       // tweens and delayed calls
    Render,       // after the end-of-frame work
    Count
};

// A system's place inside its phase: lower runs first. The engine's own systems take these; others
// pick a value between them (the default, 0, is each phase's main slot).
namespace SystemPriority {
// Phase::Input
inline constexpr int InputState = -300;  // pointer and axis state of the frame
inline constexpr int UIRouting = -200;   // pointer events routed to the UI from that state
inline constexpr int Host = -100;        // host-bridge timers (the rewarded video stand-in)
inline constexpr int Audio = 100;        // audio device upkeep on the unscaled clock
// Phase::Physics
inline constexpr int PhysicsStep = 0;
// Phase::AfterUpdate
inline constexpr int Routines = 0;
// Phase::Tweens
inline constexpr int TweenUpdate = 0;
inline constexpr int AfterTweens = 100;  // reads what tweens moved this frame
// Phase::Render
inline constexpr int Render = 0;
}  // namespace SystemPriority

class Engine {
public:
    explicit Engine(Context& ctx) : ctx_(ctx) {}

    void Tick(float dt);
    // Registers a system callback for a phase at a priority (see SystemPriority). The returned id
    // removes it again. Systems added while their phase runs join from the next run.
    int AddSystem(Phase phase, std::function<void()> fn, int priority = 0);
    void RemoveSystem(int id);

    bool inTick() const { return inTick_; }

    // Object lifetime, used by GameObject / Destroy.
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(Object* o, float delaySeconds);
    // Runs the pending destroys now (end of frame; also used at shutdown).
    void FlushDestroys();
    // An object queued for destruction is being freed by its owner first.
    void ForgetPending(Object* o);
    void RunPendingStarts();

private:
    void RunPhase(Phase p);
    void CompactRegistry();
    void FreePending();
    struct System;
    void Insert(Phase phase, System s);
    void SettleSystems();

    Context& ctx_;
    struct System {
        int id;
        int priority;
        std::shared_ptr<std::function<void()>> fn;
        bool removed = false;
    };
    // Per phase, sorted by priority, then by id.
    std::vector<System> systems_[static_cast<int>(Phase::Count)];
    std::vector<std::pair<Phase, System>> addedWhileRunning_;
    int runningPhases_ = 0;
    int nextSystemId_ = 1;
    Registry registry_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Object*> pendingDestroys_;
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    double fixedAccumulator_ = 0;
    bool inTick_ = false;
};

}  // namespace eng
