#pragma once
// The chest ceremony's own effect sprites, painted in code: "ChestFx/Rays", a golden sunburst behind the
// reward card.
#include "platform/core/core.h"

namespace cr {

void RegisterChestFxArt(eng::Context& ctx);

}  // namespace cr
