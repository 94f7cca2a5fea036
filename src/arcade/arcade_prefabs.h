#pragma once
// Registers the pooled pieces' templates "Prefabs/CollectPoint" and "Prefabs/Money".
#include "platform/core/core.h"

namespace cr::arc {

void RegisterPrefabs(eng::Context& ctx);

}  // namespace cr::arc
