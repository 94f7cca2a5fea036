#pragma once
// `state.arcade.truck`: the truck's trip and load, its coin pile, where its zones are, and the sell rows.
#include "platform/core/core.h"

namespace cr {

void InstallArcTruckDriver(eng::Context& ctx);

}  // namespace cr
