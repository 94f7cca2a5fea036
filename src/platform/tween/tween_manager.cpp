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

}  // namespace

TweenManager::TweenManager() : ctx_(Context::Current()) {
    systemId_ = ctx_.engine().AddSystem(Phase::Tweens, [this] { Update(); });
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

int TweenManager::Kill(Object* target, bool complete) {
    Object* key = TargetKey(target);
    if (!key) return 0;
    return KillWhere([key](const detail::Tween& t) { return t.hasTarget && t.targetKey == key; }, complete);
}

int TweenManager::Kill(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([&id](const detail::Tween& t) { return t.id == id; }, complete);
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
    Object* key = TargetKey(target);
    if (!key) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [key](auto& t) {
        return Counts(*t) && t->isPlaying && t->hasTarget && t->targetKey == key;
    });
}

}  // namespace eng
