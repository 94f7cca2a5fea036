#pragma once
// The contest screen's pictures: the four opponents' portraits ("Opponent/1" to "Opponent/4") and the
// outcome emblems ("Result/Win", "Result/Tie", "Result/Fail").
#include "platform/core/core.h"

namespace cr {

void RegisterContestPanelArt(eng::Context& ctx);

}  // namespace cr
