#pragma once
// What the chest area adds to the game: the chest animator controller, the "ChestPanel" template and
// mediator, the scene's chest area, and the driver's `chest` command and `state.chest`.
#include "platform/core/core.h"

namespace cr {

void InstallChest(eng::Context& ctx);
// Called by the game scene's builder on every load.
void BuildChestScene();

}  // namespace cr
