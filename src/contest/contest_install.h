#pragma once
// What the contest adds to the game: the table card template, the scene "CardGame", and the driver's
// `contest` command and `state.contest`.
#include "platform/core/core.h"

namespace cr {

void InstallContest(eng::Context& ctx);
// The driver's part (contest_driver.cpp).
void InstallContestDriver(eng::Context& ctx);

}  // namespace cr
