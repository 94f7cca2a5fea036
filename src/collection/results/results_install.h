#pragma once
// The level result panels: their templates and mediators.
#include "platform/core/core.h"

namespace cr {

void InstallResultPanels(eng::Context& ctx);

}  // namespace cr
