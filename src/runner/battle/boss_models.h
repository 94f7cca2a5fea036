#pragma once
// The nine boss models, one per boss theme name ("Enemy_default", ... "Enemy_asian"): large creatures made
// of primitives standing behind the boss card, facing the player, with an idle sway and an "Attack" lunge.
#include <string>

#include "platform/core/core.h"

namespace cr {

// Builds the model of boss `name` under `parent` (an unknown name gets the default look). The model's
// object is named "Boss_" + name and carries an Animator with the states "Idle" and "Attack".
eng::GameObject* SpawnBoss(const std::string& name, eng::Transform* parent);

}  // namespace cr
