#pragma once
// Registers the contest screen: its template "UI/CardGamePanel", its mediator, its pictures and its
// values in the driver's `state` (under `contest`: `panel` and `meter`).
#include "platform/core/core.h"

namespace cr {

void InstallContestPanel(eng::Context& ctx);

}  // namespace cr
