#pragma once
// The game data's part of the automation driver: the player and arcade records in `state`, and the
// commands `set player.FIELD VALUE`, `set arc.FIELD VALUE`, `save`, `rules` and `missions`.
#include "platform/core/core.h"

namespace cr {

void InstallDataDriver(eng::Context& ctx);

}  // namespace cr
