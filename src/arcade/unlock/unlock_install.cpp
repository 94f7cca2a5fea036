/*
 * Registers the upgrade stand's builder by its resource name and connects the unlocks' panel items
 * and state keys.
 */
#include "arcade/unlock/unlock_install.h"

#include "arcade/unlock/unlock_yard.h"
#include "platform/resources/resources.h"

namespace cr::arc {

void InstallUnlocks(eng::Context& ctx) {
    ctx.Service<eng::Resources>().RegisterTemplate("Arc/Spot/Upgrade", BuildUpgradeStand);
    HookUpgradePanel(ctx.Service<ArcPanelHooks>());
    InstallUnlockDriver(ctx);
}

}  // namespace cr::arc
