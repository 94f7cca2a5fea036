/*
 * Links the hammer's separate strike volume to the penalty, and lets the swing set off the dust.
 */
#include "runner/pickups/onstacle_base4_holder.h"

#include "runner/pickups/pickup_rules.h"
#include "shell/widgets/collider_event.h"

namespace cr {

void OnstacleBase4Holder::Awake() {
    // An entry without a collider is passed on as null, which IsRunnerTouch turns down.
    if (colliderEvent)
        colliderEvent->AddTriggerEnter(
            this, [this](eng::Collider* other) { Touch(other ? other->gameObject() : nullptr); });
}

void OnstacleBase4Holder::HammerEffect() {
    if (hammerEffect) hammerEffect->Restart();
}

void OnstacleBase4Holder::Touch(eng::GameObject* other) {
    if (pickups::IsRunnerTouch(other)) pickups::TakeObstaclePenalty();
}

}  // namespace cr
