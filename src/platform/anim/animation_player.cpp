/*
 * Registers a player with the animation system while it is enabled and passes clip markers to the
 * handlers bound by function name. Enabling requires a current context, while disabling and
 * destruction cope without one.
 */
#include "platform/anim/animation_player.h"

#include <algorithm>

#include "platform/anim/animation_system.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace eng {

namespace {
AnimationSystem* FindSystem() {
    auto* ctx = Context::TryCurrent();
    return ctx ? ctx->FindService<AnimationSystem>() : nullptr;
}
}  // namespace

// Removes the player here as well as in OnDisable, so the system is not left with a pointer to a
// destroyed player.
AnimationPlayer::~AnimationPlayer() {
    if (auto* system = FindSystem()) system->Remove(this);
}

void AnimationPlayer::OnEnable() {
    Context::Current().Service<AnimationSystem>().Add(this);
}

void AnimationPlayer::OnDisable() {
    if (auto* system = FindSystem()) system->Remove(this);
}

int AnimationPlayer::BindEvent(Object* owner, std::string function, std::function<void()> fn) {
    // Without this check the wrapper below would count as a valid handler and throw when called.
    if (!fn) return 0;
    return BindEvent(owner, std::move(function), [fn = std::move(fn)](const AnimationEvent&) { fn(); });
}

int AnimationPlayer::BindEvent(Object* owner, std::string function,
                               std::function<void(const AnimationEvent&)> fn) {
    return events_.Add(owner, std::move(fn), std::move(function));
}

bool AnimationPlayer::FireEvent(const AnimationEvent& e) {
    int ran = events_.Invoke(
        &e.function, [this] { return IsAlive(); }, e);
    // A handler may destroy this component, so this check comes before any further use of its
    // members.
    if (!IsAlive()) return false;
    // A marker nobody handles is warned about once per function name, not on every pass of a
    // looping clip.
    if (ran == 0 && std::find(unhandled_.begin(), unhandled_.end(), e.function) == unhandled_.end()) {
        unhandled_.push_back(e.function);
        LogWarning("Animation event " + e.function + " on " + gameObject()->name() + " has no handler");
    }
    return true;
}

}  // namespace eng
