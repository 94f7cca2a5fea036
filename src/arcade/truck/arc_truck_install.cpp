/*
 * Plugs the truck into the arcade through a resource template, three sell sub-panel hooks and the
 * driver's state field; the open and stock hooks find the rows through the view they are given.
 */
#include "arcade/truck/arc_truck_install.h"

#include "arcade/arc_panel_hooks.h"
#include "arcade/arcade_idle_panel_view.h"
#include "arcade/truck/arc_sell_panel.h"
#include "arcade/truck/arc_truck_driver.h"
#include "arcade/truck/arc_truck_stop.h"
#include "platform/resources/resources.h"

namespace cr {

void InstallArcTruck(eng::Context& ctx) {
    ctx.Service<eng::Resources>().RegisterTemplate("Arc/Spot/Truck", arc::BuildTruckStop);
    ArcSubHooks& sell = ctx.Service<ArcPanelHooks>()[ArcSub::Sell];
    sell.build = [](ArcadeIdlePanelView&, eng::Transform* window) { arc::BuildSellItems(window); };
    sell.onOpen = [](ArcadeIdlePanelView& view) {
        for (ArcSellItem* item : arc::SellItemsOf(view)) item->OnShow();
    };
    // Uses UpdateInfo because OnShow would put the picked count back to 1.
    sell.onStock = [](ArcadeIdlePanelView& view) {
        for (ArcSellItem* item : arc::SellItemsOf(view)) item->UpdateInfo(true);
    };
    InstallArcTruckDriver(ctx);
}

}  // namespace cr
