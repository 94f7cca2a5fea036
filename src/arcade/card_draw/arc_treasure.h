#pragma once
// The card draw's chest on the canvas: a wooden chest with golden bands and a glow behind it, with its
// resting clip (it breathes) and its opening clip (it rattles, the lid flies up in a burst of light), at
// whose end the marker "TreasureAniEnd" calls the relay.
#include "arcade/animation_event.h"
#include "platform/anim/anim.h"

namespace cr::arc {

struct Treasure {
    eng::Animation* animation = nullptr;
    AnimationEvent* relay = nullptr;
};

// Clips "TreasureIdle" and "TreasureOpen"; the idle clip plays from the start.
Treasure BuildTreasure(eng::Transform* parent, eng::Vector2 pos);

}  // namespace cr::arc
