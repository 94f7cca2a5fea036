/*
 * Keeps a component's own flags in step with the engine: SetEnabled turns a change into OnEnable
 * or OnDisable, and the destructor leaves the engine's update lists.
 */
#include "platform/core/component.h"

#include "platform/core/context.h"
#include "platform/core/creator_scope.h"
#include "platform/core/game_object.h"

namespace eng {

Component::~Component() {
    if (registrySlots_[0] >= 0 || registrySlots_[1] >= 0 || registrySlots_[2] >= 0)
        if (auto* ctx = Context::TryCurrent()) ctx->engine().Unregister(this);
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before waking or under an inactive object just the flag changes; enabledCalled_ keeps the
    // two calls paired.
    if (!gameObject_ || !awoken_ || !IsAlive() || !gameObject_->activeInHierarchy()) return;
    CreatorScope running(this);
    if (on && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
        if (!started_) Context::Current().engine().QueueStart(this);
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

}  // namespace eng
