#pragma once
// What the game installs for the arcade guide: its part of the driver's `state.arcade`.
#include "platform/core/core.h"

namespace cr {

void InstallArcadeGuide(eng::Context& ctx);

}  // namespace cr
