#include "arcade/unlock/unlock_install.h"

namespace cr::arc {

void InstallUnlocks(eng::Context& ctx) {
    HookUpgradePanel(ctx.Service<ArcPanelHooks>());
    InstallUnlockDriver(ctx);
}

}  // namespace cr::arc
