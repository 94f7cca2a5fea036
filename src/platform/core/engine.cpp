#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/context.h"
#include "platform/core/game_object.h"

namespace eng {

int Engine::AddSystem(Phase phase, std::function<void()> fn) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void Engine::RemoveSystem(int id) {
    // A system may remove itself (or another) while the phase runs: mark it, erase after the phase.
    for (auto& s : systems_)
        if (s.id == id) s.removed = true;
    if (runningPhases_ == 0) std::erase_if(systems_, [](const System& s) { return s.removed; });
}

void Engine::RunPhase(Phase p) {
    // Systems added while running join next frame. The callback is copied so that removal cannot
    // destroy it mid-call.
    ++runningPhases_;
    size_t n = systems_.size();
    for (size_t i = 0; i < n && i < systems_.size(); ++i) {
        if (systems_[i].phase != p || systems_[i].removed) continue;
        auto fn = systems_[i].fn;
        (*fn)();
    }
    if (--runningPhases_ == 0) std::erase_if(systems_, [](const System& s) { return s.removed; });
}

void Engine::Register(Component* c) {
    c->registryIndex_ = static_cast<int32_t>(behaviours_.size());
    behaviours_.push_back(c);
}

void Engine::Unregister(Component* c) {
    auto i = static_cast<size_t>(c->registryIndex_);
    if (i < behaviours_.size() && behaviours_[i] == c) {
        behaviours_[i] = nullptr;
        ++freeSlots_;
    }
    c->registryIndex_ = -1;
}

void Engine::CompactRegistry() {
    if (freeSlots_ == 0 || freeSlots_ * 4 < behaviours_.size()) return;
    size_t w = 0;
    for (size_t r = 0; r < behaviours_.size(); ++r)
        if (Component* c = behaviours_[r]) {
            c->registryIndex_ = static_cast<int32_t>(w);
            behaviours_[w++] = c;
        }
    behaviours_.resize(w);
    freeSlots_ = 0;
}

void Engine::ForEachBehaviour(void (*call)(Component*)) {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->enabled_ && c->IsAlive() && c->gameObject_->activeInHierarchy_) call(c);
    }
}

void Engine::QueueStart(Component* c) {
    pendingStarts_.push_back(c);
}

void Engine::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (c && !c->started_ && c->isActiveAndEnabled()) {
                c->started_ = true;
                c->Start();
            }
        }
    }
}

void Engine::QueueDestroy(Object* o, float delaySeconds) {
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<Object>(o), ctx_.time().time() + delaySeconds});
        return;
    }
    if (o->destroyQueued_) return;
    if (auto* t = dynamic_cast<Transform*>(o)) {
        LogError("Destroying the transform of " + t->gameObject()->name() +
                 " is not allowed; destroy the object");
        return;
    }
    o->destroyQueued_ = true;
    // Pushed first: cancelling may queue more destroys.
    pendingDestroys_.push_back(o);
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        g->MarkSubtreeDead();
    } else {
        o->MarkDead();
        o->CancelOwned();
    }
}

void Engine::ForgetPending(Object* o) {
    for (auto& p : pendingDestroys_)
        if (p == o) p = nullptr;
}

void Engine::FlushDestroys() {
    while (!pendingDestroys_.empty()) {
        // Callbacks first for every queued object (callbacks may queue more; they join this loop),
        // then free: a callback never meets freed memory.
        for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
            Object* o = pendingDestroys_[i];
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                g->RunDestroyCallbacks();
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (c->enabledCalled_) c->enabledCalled_ = false, c->OnDisable();
                if (c->awoken_ && !c->destroyed_) c->destroyed_ = true, c->OnDestroy();
            }
        }
        // Freeing an object frees its queued descendants too; their destructors null their entries.
        for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
            Object* o = pendingDestroys_[i];
            if (!o) continue;
            pendingDestroys_[i] = nullptr;
            o->destroyQueued_ = false;
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                g->DetachFromOwner().reset();
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                auto& list = c->gameObject_->components_;
                std::erase_if(list, [c](auto& p) { return p.get() == c; });
            }
        }
        pendingDestroys_.clear();
    }
}

void Engine::Tick(float dt) {
    inTick_ = true;
    GameTime& time = ctx_.time();
    time.BeginFrame(dt);
    RunPhase(Phase::Input);

    RunPendingStarts();
    fixedAccumulator_ += time.deltaTime();
    while (fixedAccumulator_ + 1e-6f >= GameTime::kFixedDeltaTime) {
        fixedAccumulator_ -= GameTime::kFixedDeltaTime;
        time.AdvanceFixed();
        time.SetInFixedStep(true);
        RunPhase(Phase::Physics);
        ForEachBehaviour([](Component* c) { c->FixedUpdate(); });
        time.SetInFixedStep(false);
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

    RunPendingStarts();
    ForEachBehaviour([](Component* c) { c->Update(); });
    RunPhase(Phase::AfterUpdate);
    RunPhase(Phase::Tweens);
    ForEachBehaviour([](Component* c) { c->LateUpdate(); });

    RunPendingStarts();
    if (!delayedDestroys_.empty()) {
        float now = time.time();
        auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                         [now](const DelayedDestroy& d) { return d.due > now; });
        std::vector<DelayedDestroy> fire(std::make_move_iterator(due),
                                         std::make_move_iterator(delayedDestroys_.end()));
        delayedDestroys_.erase(due, delayedDestroys_.end());
        for (auto& d : fire)
            if (auto* o = d.target.get()) QueueDestroy(o, 0);
    }
    FlushDestroys();
    ctx_.scenes().ProcessPendingLoads(time.frameCount());
    FlushDestroys();
    CompactRegistry();
    RunPhase(Phase::Render);
    inTick_ = false;
}

}  // namespace eng
