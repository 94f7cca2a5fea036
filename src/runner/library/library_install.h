#pragma once
// Installs the card library: its template and mediator, and its part of the driver's `state`
// ("library": whether it is shown, the power display, the detail view, the blocker, the back button's
// path, and each card's id, count, currCount, whether it can be tapped, whether it is scrolled into view
// and its button path), and the driver command `library show ID`, which scrolls the grid until that card
// is in view.
#include "platform/core/core.h"

namespace cr {

void InstallLibrary(eng::Context& ctx);

}  // namespace cr
