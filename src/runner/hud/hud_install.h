#pragma once
// Installs the in-run HUD: its template and mediator, the character portraits it shows, and its part of
// the driver's `state` ("hud": whether it is shown, and the fight button and the upgrade-and-fight
// control with their button paths).
#include "platform/core/core.h"

namespace cr {

// Call after the card art is registered, so the portraits sit in front of the other icons.
void InstallHud(eng::Context& ctx);

}  // namespace cr
