#pragma once
// The character panels: their templates and mediators.
#include "platform/core/core.h"

namespace cr {

void InstallRosterPanels(eng::Context& ctx);

}  // namespace cr
