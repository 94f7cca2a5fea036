#pragma once
// The hammer obstacle: its touch area is a separate trigger volume, and its swing restarts a dust effect.
#include "platform/core/core.h"
#include "platform/render/particle_effect.h"

namespace cr {

class ColliderEvent;

class OnstacleBase4Holder : public eng::Component {
public:
    const char* TypeName() const override { return "OnstacleBase4Holder"; }

    eng::Ref<eng::ParticleEffect> hammerEffect;
    eng::Ref<ColliderEvent> colliderEvent;

    // For the hammer's animation event.
    void HammerEffect();
    void Touch(eng::GameObject* other);

protected:
    void Awake() override;
};

}  // namespace cr
