#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/context.h"
#include "platform/tween/tween_core.h"
#include "platform/tween/tween_manager_entry.h"

namespace eng {

namespace {

constexpr size_t kPrefetchAhead = 4;
// A smaller frame step moves nothing.
constexpr double kMinStep = 1e-7;

// The first two cache lines hold what a step reads first (state, position, duration).
void Prefetch(const detail::Tween* t) {
    __builtin_prefetch(t);
    __builtin_prefetch(reinterpret_cast<const char*>(t) + 64);
}

// The plain frame of a float tween with the default ease: its PlainFrame, inline.
bool StepFloat(const detail::PlainFloat& p, detail::Tween& t, double to) {
    // The setter may add tweens (the list moves: `p` is not read after it) or kill any.
    if (!detail::SetPlainFloat(p, t, to)) return t.PlainFrame(to);
    // Still plain: nothing killed or changed it, and it has no OnUpdate (adding one clears the flag).
    if (t.plainReady) return false;
    if (!t.Alive()) return true;
    return t.Fire(&detail::TweenExtras::onUpdate);
}

}  // namespace

TweenManager::TweenManager() : ctx_(Context::Current()) {
    systemId_ = ctx_.engine().AddSystem(
        Phase::Tweens, [this] { Update(); }, SystemPriority::TweenUpdate);
}

TweenManager::~TweenManager() {
    ctx_.engine().RemoveSystem(systemId_);
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (auto& e : tweens) {
        detail::Despawn(*e.tween, true);
        e.tween->manager = nullptr;
    }
}

void TweenManager::Add(std::shared_ptr<detail::Tween> tween) {
    tweens_.push_back({std::move(tween), 0, {}});
}

void TweenManager::Nested(const detail::Tween& tween) {
    if (!updating_ && !tweens_.empty() && tweens_.back().tween.get() == &tween) {
        tweens_.pop_back();
        idIndexValid_ = false;  // its bucket may hold the tween
        return;
    }
    MarkDirty();
}

void TweenManager::Update() {
    if (updating_) return;
    updating_ = true;
    const GameTime& time = ctx_.time();
    double scaled = time.deltaTime();
    double unscaled = time.unscaledDeltaTime();
    // Tweens added during the pass start on the next one.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Tweens live in separate allocations: fetch a later one while this one steps.
        if (i + kPrefetchAhead < count) Prefetch(tweens_[i + kPrefetchAhead].tween.get());
        const Entry& e = tweens_[i];
        detail::Tween* t = e.tween.get();
        double dt = t->unscaled ? unscaled : scaled;
        // The ordinary frame: a tween left mid-way by its last step moves on with the plain step alone.
        if (t->plainReady & (dt >= kMinStep)) {
            assert(detail::InPlainState(*t));
            double to = t->position + dt;
            if (to < e.plainEnd || detail::BeforeLoopEnd(*t, to)) {
                if (e.plain.setter ? StepFloat(e.plain, *t, to) : t->PlainFrame(to)) detail::Kill(*t, false);
                continue;
            }
        }
        Step(i, dt);
    }
    if (dirty_) {
        dirty_ = false;
        std::erase_if(tweens_, [](const Entry& e) { return !detail::IsRoot(*e.tween); });
        idIndexValid_ = false;  // it points at tweens that may be freed now
    }
    updating_ = false;
}

void TweenManager::Step(size_t index, double dt) {
    detail::Tween& t = *tweens_[index].tween;
    t.plainReady = false;
    if (!detail::IsRoot(t)) return;
    if (!t.Alive() || !t.isPlaying) return;
    t.creationLocked = true;
    if (std::fabs(dt) < kMinStep) return;
    if (detail::Advance(t, dt)) {
        detail::Kill(t, false);
        return;
    }
    t.plainReady = detail::InPlainState(t);
    // Callbacks of the step may have added tweens: the list is indexed afresh.
    if (!t.plainReady) return;
    Entry& e = tweens_[index];
    e.plainEnd = detail::SurelyBeforeLoopEnd(t);
    e.plain = t.PlainFloatData();
}

}  // namespace eng
