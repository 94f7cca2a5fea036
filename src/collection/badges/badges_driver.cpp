/*
 * Reports the badge panel as JSON in the driver's state. The installed callback calls BadgesState
 * for each report, which finds the mediator and its view afresh and reads the live tiles, so no
 * pointer or copy is kept between reports.
 */
#include "collection/badges/badges_driver.h"

#include "collection/badges/badge_panel_mediator.h"
#include "collection/badges/badge_panel_view.h"
#include "platform/app/driver_extensions.h"
#include "shell/panels/panel_state.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

Json BadgesState() {
    auto* m = FindMediator<BadgePanelMediator>();
    BadgePanelView* v = m ? m->View() : nullptr;
    // Before the panel has a mediator and a view the answer holds "shown" alone, so a reader must
    // not count on the other fields.
    if (!v) return {{"shown", false}};
    Json tiles = Json::array();
    for (const auto& ref : v->badges) {
        const BadgeItemHandler* item = ref.get();
        if (!item) continue;
        // The x scale alone stands for the tile's size, as the tiles are scaled evenly.
        tiles.push_back({{"name", item->gameObject()->name()},
                         {"path", item->gameObject()->Path()},
                         {"locked", item->locked()},
                         {"picture", item->badege && item->badege->activeSelf()},
                         {"scale", item->transform()->localScale().x}});
    }
    return {{"shown", m->IsShown()},
            {"animating", m->Animating()},
            {"scrolling", v->scrollList && v->scrollList->enabled()},
            {"turnoffBtn", ButtonJson(v->turnoffBtn.get())},
            {"tiles", std::move(tiles)}};
}

}  // namespace

void InstallBadgesDriver(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField([](Json& state) { state["badges"] = BadgesState(); });
}

}  // namespace cr
