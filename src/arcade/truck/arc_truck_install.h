#pragma once
// What the truck adds to the arcade: the dock on the truck's pad, the sell sub-panel's items, and the
// driver's `state.arcade.truck`.
#include "platform/core/core.h"

namespace cr {

void InstallArcTruck(eng::Context& ctx);

}  // namespace cr
