#include "platform/anim/animation_system.h"

#include <algorithm>

#include "platform/anim/animation_player.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"

namespace eng {

AnimationSystem::AnimationSystem() : ctx_(Context::Current()) {
    players_.reserve(64);
    systemId_ = ctx_.engine().AddSystem(Phase::Tweens, [this] { Update(); });
}

AnimationSystem::~AnimationSystem() {
    ctx_.engine().RemoveSystem(systemId_);
}

void AnimationSystem::Add(AnimationPlayer* p) {
    if (std::find(players_.begin(), players_.end(), p) == players_.end()) players_.push_back(p);
}

void AnimationSystem::Remove(AnimationPlayer* p) {
    // A player may leave while the pass runs (a marker disables it): its slot is cleared, not erased.
    auto it = std::find(players_.begin(), players_.end(), p);
    if (it == players_.end()) return;
    *it = nullptr;
    ++free_;
}

void AnimationSystem::Update() {
    if (updating_) return;
    updating_ = true;
    const GameTime& time = ctx_.time();
    // Players that join during the pass (made by a marker handler) start on the next frame.
    const size_t n = players_.size();
    for (size_t i = 0; i < n; ++i) {
        AnimationPlayer* p = players_[i];
        if (!p || !p->IsAlive() || !p->isActiveAndEnabled()) continue;
        p->Advance(p->unscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
    }
    if (free_ > 0) {
        std::erase(players_, nullptr);
        free_ = 0;
    }
    updating_ = false;
}

}  // namespace eng
