#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_core.h"

namespace eng {

namespace {

Object* TargetKey(Object* target) {
    if (auto* t = dynamic_cast<Transform*>(target)) return t->gameObject();
    return target;
}

bool IsRoot(const detail::Tween& t) {
    return t.active && !t.parent;
}
// A root tween whose target is gone is dead already; it is swept on the next pass.
bool Counts(const detail::Tween& t) {
    return IsRoot(t) && !t.TargetLost();
}

constexpr size_t kPrefetchAhead = 4;

// The first two cache lines hold what a step reads first (state, position, duration).
void Prefetch(const detail::Tween* t) {
    __builtin_prefetch(t);
    __builtin_prefetch(reinterpret_cast<const char*>(t) + 64);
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
    for (auto& t : tweens) {
        detail::Despawn(*t, true);
        t->manager = nullptr;
    }
}

void TweenManager::Add(std::shared_ptr<detail::Tween> tween) {
    tweens_.push_back(std::move(tween));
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
        if (i + kPrefetchAhead < count) Prefetch(tweens_[i + kPrefetchAhead].get());
        detail::Tween* t = tweens_[i].get();
        if (!IsRoot(*t)) continue;
        if (!t->Alive() || !t->isPlaying) continue;
        t->creationLocked = true;
        double dt = t->unscaled ? unscaled : scaled;
        if (std::fabs(dt) < 1e-7) continue;
        if (detail::Advance(*t, dt)) detail::Kill(*t, false);
    }
    if (dirty_) {
        dirty_ = false;
        std::erase_if(tweens_, [](const std::shared_ptr<detail::Tween>& t) { return !IsRoot(*t); });
    }
    updating_ = false;
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int killed = 0;
    // Callbacks may add tweens (the list grows, so index it afresh) or kill others (they read inactive).
    for (size_t i = 0; i < tweens_.size(); ++i) {
        detail::Tween* t = tweens_[i].get();
        if (!IsRoot(*t) || !match(*t)) continue;
        ++killed;
        detail::Kill(*t, complete);
    }
    return killed;
}

namespace {

// The root tweens owned by `target`; for a GameObject also those owned by its components (a fade of
// its Graphic or CanvasGroup), so killing an object's tweens leaves none of them running.
std::vector<detail::Tween*> OwnedRootTweens(Object* target) {
    std::vector<detail::Tween*> out;
    Object* key = TargetKey(target);
    if (!key) return out;
    auto collect = [&out](const Object* o) {
        o->ForEachOwned([&out](OwnedLink* l) {
            if (auto* t = dynamic_cast<detail::Tween*>(l); t && IsRoot(*t)) out.push_back(t);
        });
    };
    collect(key);
    if (auto* g = dynamic_cast<GameObject*>(key))
        for (Component* c : g->componentsView()) collect(c);
    return out;
}

}  // namespace

int TweenManager::Kill(Object* target, bool complete) {
    // Collected first: callbacks may start or kill tweens of the same owner. A kill never frees a
    // tween (the list lets go of dead ones only at the end of a pass), so the pointers stay valid.
    int killed = 0;
    for (detail::Tween* t : OwnedRootTweens(target)) {
        if (!IsRoot(*t)) continue;
        ++killed;
        detail::Kill(*t, complete);
    }
    return killed;
}

int TweenManager::Kill(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([&id](const detail::Tween& t) { return t.extras() && t.extras()->id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const detail::Tween&) { return true; }, complete);
}

int TweenManager::PlayingCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return Counts(*t) && t->isPlaying; }));
}

int TweenManager::TotalCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return Counts(*t); }));
}

bool TweenManager::IsTweening(Object* target) const {
    for (detail::Tween* t : OwnedRootTweens(target))
        if (Counts(*t) && t->isPlaying) return true;
    return false;
}

}  // namespace eng
