#pragma once
// The prop sub-panel's content: one prop item for level 1 and one for level 2, each in its group, which
// the panel shows by the side the avatar walked onto.
#include "platform/core/core.h"

namespace cr {

void InstallPropPanel(eng::Context& ctx);

}  // namespace cr
