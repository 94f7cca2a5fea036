#pragma once
// The reward card shown over the opened chest: framed picture, badge, name above and stats below, on a
// golden halo.
#include "platform/core/core.h"

namespace cr {

class ChestAreaManager;

// Builds `chestCard` (hidden) under `parent` and fills the manager's display fields.
void BuildChestCard(ChestAreaManager* manager, eng::Transform* parent);

}  // namespace cr
