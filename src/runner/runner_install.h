#pragma once
// What the runner adds to the game: its templates, its values in the driver's `state`, and the scene
// objects every load of the game scene gets (the cameras).
#include "platform/core/core.h"

namespace cr {

void InstallRunner(eng::Context& ctx);
// Called by the game scene's builder on every load.
void BuildRunnerScene();

}  // namespace cr
