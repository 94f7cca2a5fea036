#pragma once
// The two chest models of the chest area, made of primitives: the wooden chest of the keys and the richer
// upgraded one. Each has a "Lid" pivot on its back top edge (rotating it about x opens the chest) and an
// "Inside" point where the reward's glow rises from.
#include "platform/core/core.h"

namespace cr {

inline constexpr float kChestLidPivotY = 0.95f;

eng::GameObject* BuildChestModel(const char* name, eng::Transform* parent, bool upgraded);

}  // namespace cr
