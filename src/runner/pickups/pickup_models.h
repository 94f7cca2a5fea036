#pragma once
// The looks of the road's items, made of primitives, and the trigger volumes they are touched by.
#include "platform/core/core.h"

namespace cr::pickup_models {

void Coin(eng::Transform* parent, bool big);
void Key(eng::Transform* parent);
// A striped bar on a post; the bar is the object's first child (it spins).
void SpinBar(eng::Transform* root);
// A post with two spiked arms, spinning about its vertical axis; its hub is at the object's origin.
void Turnstile(eng::Transform* root);
// A hammer swinging over its strike area; returns the strike area (the touch volume's object).
eng::GameObject* Hammer(eng::Transform* root);

// A trigger box the runner's collider touches.
void AddTouchVolume(eng::GameObject* g, eng::Vector3 center, eng::Vector3 size);

}  // namespace cr::pickup_models
