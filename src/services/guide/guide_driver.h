#pragma once
// Automation hooks of the tutorials: `set guide.FLAG 0|1` and the flags in `state`.
#include "platform/core/core.h"

namespace cr {

// Registers the driver command and the state field; other `set` targets keep reaching the handler that
// was registered before.
void InstallGuideDriver(eng::Context& ctx);

}  // namespace cr
