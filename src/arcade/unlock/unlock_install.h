#pragma once
// What the unlocks add to the game: the upgrade sub-panel's items and the driver's keys of `state.arcade`.
#include "arcade/arc_panel_hooks.h"

namespace cr::arc {

void InstallUnlocks(eng::Context& ctx);
void HookUpgradePanel(ArcPanelHooks& hooks);
void InstallUnlockDriver(eng::Context& ctx);

}  // namespace cr::arc
