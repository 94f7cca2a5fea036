#pragma once
// The frame: Engine::Tick(dt) runs input, fixed steps (physics, FixedUpdate), Update and routines,
// tweens and delayed calls, LateUpdate, then pending Starts, destroys and scene loads, then render.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class Component;
class GameObject;
class Context;

enum class Phase {
    Input,        // before the fixed steps
    Physics,      // inside each fixed step, before FixedUpdate
    AfterUpdate,  // after Update: frame routines resume
    Tweens,       // tweens and delayed calls
    Render,       // after the end-of-frame work
    Count
};

class Engine {
public:
    explicit Engine(Context& ctx) : ctx_(ctx) {}

    void Tick(float dt);
    // Registers a system callback for a phase; systems run in registration order. The returned id
    // removes it again.
    int AddSystem(Phase phase, std::function<void()> fn);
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
    void ForEachBehaviour(void (*call)(Component*));
    void CompactRegistry();

    Context& ctx_;
    struct System {
        int id;
        Phase phase;
        std::shared_ptr<std::function<void()>> fn;
        bool removed = false;
    };
    std::vector<System> systems_;
    int runningPhases_ = 0;
    int nextSystemId_ = 1;
    std::vector<Component*> behaviours_;
    size_t freeSlots_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Object*> pendingDestroys_;
    struct DelayedDestroy {
        Ref<Object> target;
        float due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    float fixedAccumulator_ = 0;
    bool inTick_ = false;
};

}  // namespace eng
