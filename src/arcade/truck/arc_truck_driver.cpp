/*
 * Adds the truck's part to the driver's state report. Each time the installed callback runs, it
 * looks up the current truck holder, reads its drive, coin pile and two trigger zones, then walks
 * the sell rows of the live panel. No copy of these values is kept between calls.
 */
#include "arcade/truck/arc_truck_driver.h"

#include "arcade/arc_driver_json.h"
#include "arcade/arcade_idle_panel_mediator.h"
#include "arcade/truck/arc_sell_panel.h"
#include "arcade/truck/arc_sell_rules.h"
#include "arcade/truck/arc_truck_drive.h"
#include "arcade/truck/arc_truck_sell_holder.h"
#include "platform/app/driver_extensions.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

Json ZoneOf(const eng::Ref<ColliderEvent>& zone) {
    return arc::ZoneJson(zone ? zone->gameObject()->GetComponent<eng::Collider>() : nullptr);
}

// The price is the payout for one piece, so it already holds the sell level: base 15 at sellLv 3
// gives 18, and a count of 4 gives a total of 72.
Json SellRow(const ArcSellItem& item) {
    return {{"propLv", item.propLv},
            {"stock", item.propCount},
            {"count", item.sellCount},
            {"price", arc::SaleCoins(1, item.sellPrice, item.sellLv)},
            {"total", arc::SaleCoins(item.sellCount, item.sellPrice, item.sellLv)},
            {"left", arc::ButtonJson(item.btn_Left.get())},
            {"right", arc::ButtonJson(item.btn_Right.get())},
            {"sell", arc::ButtonJson(item.btn_Sell.get())}};
}

}  // namespace

void InstallArcTruckDriver(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField([](Json& state) {
        auto* truck = ArcTruckSellHolder::Instance();
        // With no truck holder the "truck" key is left out entirely.
        if (!truck) return;
        Json j;
        const ArcTruckDrive* drive = truck->drive.get();
        j["state"] = drive ? ArcTruckDrive::StateName(drive->state) : "parked";
        j["held"] = drive ? drive->Held() : 0;
        j["coinPile"] = truck->CoinsOnPile();
        j["sellZone"] = ZoneOf(truck->sellCollider);
        j["coinZone"] = ZoneOf(truck->moneyStackPoint);
        Json rows = Json::array();
        // The rows live in the arcade panel, built on its first show and kept.
        if (const ArcadeIdlePanelView* view = ArcadeIdlePanelMediator::LiveView())
            for (auto* item : arc::SellItemsOf(*view)) rows.push_back(SellRow(*item));
        // Stays an empty array, not a missing key, while the panel has no live view.
        j["sellItems"] = rows;
        state["arcade"]["truck"] = j;
    });
}

}  // namespace cr
