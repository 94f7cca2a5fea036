#pragma once
// What the arcade adds to the game: the scene "ArcadeIdle" with its yard template "Arc/ArcadeIdle", the
// pooled pieces, its pictures, the arcade panel and its mediator, and the driver's `state.arcade`.
#include "platform/core/core.h"

namespace cr {

void InstallArcade(eng::Context& ctx);
// The driver's part (arcade_driver.cpp).
void InstallArcadeDriver(eng::Context& ctx);

}  // namespace cr
