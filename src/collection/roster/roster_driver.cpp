/*
 * Reports the upgrade and roster panels to the driver in two forms: JSON fields for both panels
 * and a typed view for the upgrade panel alone. The registered callbacks look up the mediator and
 * its view on each call, so nothing about a panel is kept between calls. Levels, prices and the
 * worn character come from the player's data and the upgrade rules, while marks and buttons are
 * read from the live widgets.
 */
#include "collection/roster/roster_driver.h"

#include <nlohmann/json.hpp>
#include <string>

#include "collection/roster/player_list_panel.h"
#include "collection/roster/player_upgrade_panel.h"
#include "collection/roster/upgrade_rules.h"
#include "data/data_manager.h"
#include "platform/app/driver_extensions.h"
#include "services/guide/guide_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/panel_state.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

// Without a mediator or a view the answer is only `shown` false, so readers must not expect the
// other fields then. Items are listed in the order of upgrades 1 to 3.
Json UpgradeState() {
    auto* m = FindMediator<PlayerUpgradePanelMediator>();
    auto* v = m ? m->View() : nullptr;
    if (!v) return {{"shown", false}};
    const PlayerDataModel& player = DataManager::Instance().GetPlayerData();
    Json items = Json::array();
    for (int which = 1; which <= upgrades::kCount; ++which) {
        const auto item = v->ItemOf(which);
        Json entry = ButtonJson(item.button);
        entry["level"] = upgrades::Level(player, which);
        // The price depends on the level alone: level 0 costs 10 and level 3 costs 40. An upgrade
        // at its maximum still reports one, such as 2010 at level 200.
        entry["price"] = upgrades::Price(upgrades::Level(player, which));
        // Upgrade 1 reports -1 here, meaning no limit.
        entry["maxLevel"] = upgrades::MaxLevel(which);
        entry["coins"] = Showing(item.coins);
        entry["video"] = Showing(item.video);
        entry["guided"] = Showing(item.guided);
        items.push_back(std::move(entry));
    }
    auto* guide = GuideManager::Instance();
    return {{"shown", m->IsShown()},
            {"animating", m->Animating()},
            {"guiding", guide && guide->guide_Upgrade},
            {"guideIndex", GuideManager::GuideIndex()},
            {"backBtn", ButtonJson(v->backBtn.get())},
            {"items", items}};
}

// The same panel in the typed view.
void FillUpgrade(eng::view::UpgradeView& u) {
    auto* m = FindMediator<PlayerUpgradePanelMediator>();
    auto* v = m ? m->View() : nullptr;
    // With no view, `u` keeps the values it came with.
    if (!v) return;
    for (int which = 1; which <= upgrades::kCount; ++which) {
        const auto item = v->ItemOf(which);
        const eng::view::UiButton b = ButtonView(item.button);
        u.items.push_back({b.path, b.interactable, Showing(item.guided)});
    }
    auto* guide = GuideManager::Instance();
    u.shown = m->IsShown();
    u.guiding = guide && guide->guide_Upgrade;
}

// Walks the mediator's item handlers rather than the character data, so only tiles that exist are
// reported, in the mediator's order.
Json RosterState() {
    auto* m = FindMediator<PlayerListPanelMediator>();
    auto* v = m ? m->View() : nullptr;
    if (!v) return {{"shown", false}};
    const std::string& worn = DataManager::Instance().GetPlayerData().character;
    Json tiles = Json::array();
    for (auto& ref : m->characterItemHandlers) {
        const CharacterItemHandler* item = ref.get();
        // Entries may be empty references, so the position in `tiles` can differ from the one in
        // the handler list.
        if (!item) continue;
        Json tile = ButtonJson(item->itemBtn.get());
        tile["name"] = item->info.name;
        // Power is the default player attack plus this character's own buff.
        tile["power"] = DataManager::GetDefaultPlayerAttack() + item->info.attackBuff;
        tile["lockState"] = item->info.lockState;
        tile["lockType"] = LockName(item->info.lockType);
        tile["cost"] = item->info.cost;
        tile["worn"] = item->info.name == worn;
        tile["equipment"] = Showing(item->equipmentSign.get());
        tile["reward"] = Showing(item->rewardSign.get());
        tile["price"] = Showing(item->priceSign.get());
        tile["mission"] = Showing(item->missionSign.get());
        // The tile's place in the scrolling list is worked out from its button's transform, so a
        // tile without a button gets none.
        if (const eng::Button* b = item->itemBtn.get())
            AddListPlace(tile, v->scrollList.get(), b->transform());
        tiles.push_back(std::move(tile));
    }
    return {{"shown", m->IsShown()},
            {"animating", m->Animating()},
            {"turnOffBtn", ButtonJson(v->turnOffBtn.get())},
            {"window", ListWindow(v->scrollList.get())},
            {"tiles", tiles}};
}

}  // namespace

// The lambdas capture nothing, so this can run before either panel has been built; until then both
// states report not shown.
void InstallRosterDriver(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField([](Json& state) {
        state["upgrade"] = UpgradeState();
        state["roster"] = RosterState();
    });
    ctx.Service<eng::DriverExtensions>().AddViewField(
        [](eng::view::State& view) { FillUpgrade(view.upgrade); });
}

}  // namespace cr
