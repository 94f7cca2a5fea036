/*
 * Drives the frame: Tick runs the phases' systems, the components' lifecycle calls, the due
 * destroys and the scene loads in a fixed order. Components stand in one list per update kind, and
 * starts and destroys wait in queues that are drained at set points of the frame. Changes made
 * while a list is being walked are deferred or leave a hole, so running code can add, remove and
 * destroy freely. A destroyed object is marked dead at once, but its callbacks and its freeing
 * wait for FlushDestroys.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/context.h"
#include "platform/core/creator_scope.h"
#include "platform/core/game_object.h"

namespace eng {

int Engine::AddSystem(Phase phase, std::function<void()> fn, int priority) {
    int id = nextSystemId_++;
    System s{id, priority, std::make_shared<std::function<void()>>(std::move(fn))};
    // While a phase runs its list must not move: the new system waits and joins after the phase.
    if (runningPhases_ > 0)
        addedWhileRunning_.push_back({phase, std::move(s)});
    else
        Insert(phase, std::move(s));
    // The id also works for a system that is still waiting, since RemoveSystem searches both
    // places.
    return id;
}

void Engine::Insert(Phase phase, System s) {
    auto& list = systems_[static_cast<int>(phase)];
    // After every system of the same or a lower priority: equal ones keep the order they were added in.
    auto at = std::upper_bound(list.begin(), list.end(), s.priority,
                               [](int p, const System& x) { return p < x.priority; });
    // With priorities 0, 5, 5, 9 a new 5 goes in just before the 9.
    list.insert(at, std::move(s));
}

// Must run with no phase in progress, because it moves entries in the lists that RunPhase walks by
// index. A system added and removed within the same phase is dropped here without having run.
void Engine::SettleSystems() {
    for (auto& list : systems_) std::erase_if(list, [](const System& s) { return s.removed; });
    auto added = std::move(addedWhileRunning_);
    addedWhileRunning_.clear();
    for (auto& [phase, s] : added)
        if (!s.removed) Insert(phase, std::move(s));
}

void Engine::RemoveSystem(int id) {
    // A system may remove itself (or another) while a phase runs: mark it, erase after the phase.
    for (auto& list : systems_)
        for (auto& s : list)
            if (s.id == id) s.removed = true;
    for (auto& [phase, s] : addedWhileRunning_)
        if (s.id == id) s.removed = true;
    if (runningPhases_ == 0) SettleSystems();
}

// Phases may nest, so runningPhases_ is a count and just the outermost call settles the lists.
// Until then `list` neither grows nor shrinks, and a system removed by an earlier one is skipped
// through its mark.
void Engine::RunPhase(Phase p) {
    // The callback is copied so that removal cannot destroy it mid-call.
    ++runningPhases_;
    auto& list = systems_[static_cast<int>(p)];
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed) continue;
        auto fn = list[i].fn;
        (*fn)();
    }
    if (--runningPhases_ == 0 && !addedWhileRunning_.empty()) SettleSystems();
    if (runningPhases_ == 0)
        for (auto& l : systems_) std::erase_if(l, [](const System& s) { return s.removed; });
}

void Registry::Add(Component* c, unsigned kinds) {
    // Bit k of `kinds` selects list k: 5 puts the component in the FixedUpdate and LateUpdate
    // lists. The slot index stored on the component lets Remove find its entry without a search.
    for (int k = 0; k < kKinds; ++k)
        if (kinds & (1u << k)) {
            c->registrySlots_[k] = static_cast<int32_t>(lists_[k].size());
            lists_[k].push_back(c);
        }
}

void Registry::Remove(Component* c) {
    for (int k = 0; k < kKinds; ++k) {
        auto i = static_cast<size_t>(c->registrySlots_[k]);
        if (c->registrySlots_[k] >= 0 && i < lists_[k].size() && lists_[k][i] == c) {
            // A hole instead of an erase keeps the other components' slot numbers right and a
            // running pass in place.
            lists_[k][i] = nullptr;
            ++removed_;
        }
        c->registrySlots_[k] = -1;
    }
}

void Registry::Compact() {
    size_t total = lists_[0].size() + lists_[1].size() + lists_[2].size();
    // Sweeps once at least a quarter of all entries are holes: of 100 entries, 24 holes wait and
    // 25 are swept. This spreads the cost of a sweep over many removals.
    if (removed_ == 0 || removed_ * 4 < total) return;
    for (int k = 0; k < kKinds; ++k) {
        auto& list = lists_[k];
        // Survivors slide down in order, so update order is kept, and each gets its new slot
        // number.
        size_t w = 0;
        for (Component* c : list)
            if (c) c->registrySlots_[k] = static_cast<int32_t>(w), list[w++] = c;
        list.resize(w);
    }
    removed_ = 0;
}

void Engine::Register(Component* c) {
    registry_.Add(c, c->updateKinds_);
}

void Engine::Unregister(Component* c) {
    registry_.Remove(c);
}

void Engine::CompactRegistry() {
    registry_.Compact();
}

void Engine::QueueStart(Component* c) {
    pendingStarts_.push_back(c);
}

void Engine::RunPendingStarts() {
    // A Start may queue further starts, so the batch is moved out first and the loop repeats until
    // none are left. One that is inactive or disabled now is dropped from the queue with started_
    // still false.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (c && !c->started_ && c->isActiveAndEnabled()) {
                // Set before the call, so a second entry for the same component does nothing.
                c->started_ = true;
                CreatorScope running(c);
                c->Start();
            }
        }
    }
}

void Engine::QueueDestroy(Object* o, float delaySeconds) {
    // The delay counts in game time and holds a weak reference, so an object that dies sooner is
    // simply passed over when due.
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<Object>(o), ctx_.time().time() + delaySeconds});
        return;
    }
    // A second request is ignored, which keeps an object from being listed, and later freed,
    // twice.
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
    // The entry is emptied, not erased, because FlushDestroys and FreePending may be walking this
    // list by index.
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
            } else if (auto* c = AsComponent(o)) {
                CreatorScope running(c);
                // Each flag changes before its call, so a callback that leads back here cannot run
                // twice. A component that never woke gets no OnDestroy.
                if (c->enabledCalled_) c->enabledCalled_ = false, c->OnDisable();
                if (c->awoken_ && !c->destroyed_) c->destroyed_ = true, c->OnDestroy();
            }
        }
        FreePending();
    }
}

void Engine::FreePending() {
    // Linear in the number of objects: each sibling list holding destroyed objects is swept once,
    // however many of its entries go (a level restart destroys thousands of roots in one frame).
    using Siblings = std::vector<std::unique_ptr<GameObject>>;
    // Later entries have not had their callbacks yet, so this round handles the first n alone.
    const size_t n = pendingDestroys_.size();
    std::vector<Siblings*> lists;
    for (size_t i = 0; i < n; ++i) {
        Object* o = pendingDestroys_[i];
        if (!o) continue;
        if (auto* g = dynamic_cast<GameObject*>(o)) {
            // Only the sibling lists are gathered here; the objects leave them in the sweep below.
            // Components are freed right away, while their objects still exist.
            if (g->parent_)
                lists.push_back(&g->parent_->children_);
            else if (g->scene_)
                lists.push_back(&g->scene_->roots_);
            continue;
        }
        pendingDestroys_[i] = nullptr;
        o->destroyQueued_ = false;
        auto* c = static_cast<Component*>(o);
        std::erase_if(c->gameObject_->components_, [c](auto& p) { return p.get() == c; });
    }
    // Many destroyed siblings name the same list, so duplicates are removed to sweep it once.
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    std::vector<std::unique_ptr<GameObject>> graveyard;
    for (Siblings* list : lists) {
        auto keep = list->begin();
        for (auto& p : *list) {
            if (p->destroyQueued_) {
                p->destroyQueued_ = false;
                p->parent_ = nullptr;
                p->transform()->MarkWorldDirty();
                // Parking keeps the object alive, so a list in `lists` that belongs to a destroyed
                // parent stays valid until all are swept.
                graveyard.push_back(std::move(p));
            } else {
                if (&*keep != &p) *keep = std::move(p);
                ++keep;
            }
        }
        list->erase(keep, list->end());
    }
    // Destroys queued while freeing (by a destructor) stay for the next round.
    pendingDestroys_.erase(pendingDestroys_.begin(), pendingDestroys_.begin() + static_cast<long>(n));
    // Destructors run here, when no sibling list is half swept and the pending list is already
    // trimmed.
    graveyard.clear();
}

void Engine::Tick(float dt) {
    inTick_ = true;
    GameTime& time = ctx_.time();
    // Asked right before each call, so a component disabled or destroyed by an earlier one in the
    // same pass is skipped.
    auto Updates = [](const Component* c) {
        return c->started_ && c->enabled_ && c->IsAlive() && c->gameObject_->activeInHierarchy_;
    };
    time.BeginFrame(dt);
    RunPhase(Phase::Input);

    RunPendingStarts();
    fixedAccumulator_ += time.deltaTime();
    // A frame of 2.5 steps, with nothing left over, runs two and keeps half a step, giving an
    // interpolation of 0.5. The small tolerance lets a step through that rounding left just short;
    // the remainder can then dip below zero and is reset after the loop.
    while (fixedAccumulator_ + 1e-6 >= GameTime::kFixedDeltaTime) {
        fixedAccumulator_ -= GameTime::kFixedDeltaTime;
        time.AdvanceFixed();
        time.SetInFixedStep(true);
        RunPhase(Phase::Physics);
        CreatorScope running(nullptr);
        registry_.ForEach(Registry::kFixedUpdate, [&](Component* c) {
            if (Updates(c)) {
                running.Set(c);
                c->FixedUpdate();
            }
        });
        time.SetInFixedStep(false);
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    // What is left of a step: how far the frame is between the last fixed step and the next one.
    time.SetFixedInterpolation(fixedAccumulator_ / GameTime::kFixedDeltaTime);

    // Components created in the fixed steps start here, before their first Update.
    RunPendingStarts();
    {
        CreatorScope running(nullptr);
        registry_.ForEach(Registry::kUpdate, [&](Component* c) {
            if (Updates(c)) {
                running.Set(c);
                c->Update();
            }
        });
    }
    RunPhase(Phase::AfterUpdate);
    RunPhase(Phase::Tweens);
    {
        CreatorScope running(nullptr);
        registry_.ForEach(Registry::kLateUpdate, [&](Component* c) {
            if (Updates(c)) {
                running.Set(c);
                c->LateUpdate();
            }
        });
    }

    RunPendingStarts();
    if (!delayedDestroys_.empty()) {
        double now = time.time();
        // Entries not yet due stay in front in their order; the due ones are moved out before any
        // is queued, since cancelling their work can run code that adds delayed destroys.
        auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                         [now](const DelayedDestroy& d) { return d.due > now; });
        std::vector<DelayedDestroy> fire(std::make_move_iterator(due),
                                         std::make_move_iterator(delayedDestroys_.end()));
        delayedDestroys_.erase(due, delayedDestroys_.end());
        for (auto& d : fire)
            if (auto* o = d.target.get()) QueueDestroy(o, 0);
    }
    FlushDestroys();
    // Loads run after the frame's destroys are finished; the second flush clears what the loads
    // themselves queue, so Render meets none of it.
    ctx_.scenes().ProcessPendingLoads(time.frameCount());
    FlushDestroys();
    CompactRegistry();
    RunPhase(Phase::Render);
    inTick_ = false;
}

}  // namespace eng
