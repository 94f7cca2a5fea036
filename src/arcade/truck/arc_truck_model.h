#pragma once
// The truck made of primitives, side on and facing +x: a red cab with its windows, lights and a coin on
// the door, a wooden bed with room for six bundles of props, four wheels on axles that turn, and a
// little exhaust.
#include <vector>

#include "platform/core/core.h"
#include "platform/render/particle_effect.h"

namespace cr::arc {

inline constexpr float kWheelRadius = 0.32f;

struct TruckBody {
    eng::GameObject* root = nullptr;
    std::vector<eng::Transform*> wheels;
    std::vector<eng::GameObject*> bundles;  // hidden until props are loaded
    eng::ParticleEffect* exhaust = nullptr;
    eng::Transform* cardPoint = nullptr;     // the bed's front half
    eng::Transform* monsterPoint = nullptr;  // the bed's back half
};

TruckBody BuildTruckBody(eng::Transform* parent, eng::Vector3 at);
// Where the i-th bundle stands in the bed, in the truck's frame.
eng::Vector3 BundlePlace(int i);
// A bundle takes the colours of its prop level's cards.
void PaintBundle(eng::GameObject* bundle, int propLv);

}  // namespace cr::arc
