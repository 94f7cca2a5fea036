#pragma once
// The runner's root on the road: a child of the spline follower whose local position is the steering
// offset. It carries the collider tagged "Player" that every trigger of the runner tests.
#include "platform/anim/anim.h"
#include "platform/core/core.h"
#include "platform/render/particle_effect.h"

namespace cr {

class PlayerParent : public eng::Component {
public:
    PlayerParent() { NoFrameUpdates(); }
    const char* TypeName() const override { return "PlayerParent"; }

    eng::Ref<eng::Animator> characterAni;             // of the current character model
    eng::Ref<eng::ParticleEffect> moneyLose;          // played when money is lost
    eng::Ref<eng::ParticleEffect> collectableActive;  // played when money is picked up
};

}  // namespace cr
