/*
 * Adds the missions window to the driver's state as a JSON object. Each time the field is asked
 * for, it finds the mediator, its view and the player data afresh, then reads what the widgets
 * show beside what the data says. Nothing is kept between calls.
 */
#include "frontend/missions/missions_driver.h"

#include "data/data_manager.h"
#include "frontend/missions/missions_panel_mediator.h"
#include "frontend/missions/missions_panel_view.h"
#include "platform/app/driver_extensions.h"
#include "shell/panels/panel_state.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

// `open` and `collected` come from the player data, while the button and sign come from the view,
// so the two can differ until the window is redrawn.
Json Tiers(const MissionsPanelView& v, DataManager& data) {
    Json tiers = Json::array();
    for (int i = 0; i < MissionsPanelView::kTiers; ++i) {
        const size_t k = static_cast<size_t>(i);
        // The last tier pays a card, so no coin amount is asked for it.
        Json reward =
            i == MissionsPanelView::kTiers - 1 ? Json("card") : Json(DataManager::MissionRewardCoins(i));
        tiers.push_back({{"reward", std::move(reward)},
                         {"open", data.IsRewardTierOpen(i)},
                         {"collected", data.IsRewardTierCollected(i)},
                         {"claimBtn", ButtonJson(v.claimBtns[k].get())},
                         {"claimedSign", Showing(v.claimedSign[k].get())}});
    }
    return tiers;
}

// Reports the rows as drawn: the texts from the labels, `ready` and `finish` from the row's own
// copy of its mission, not from the current player data. Rows switched off are left out, as they
// may still hold an older mission.
Json Rows(const MissionsPanelView& v) {
    Json rows = Json::array();
    for (const auto& ref : v.missions) {
        const MissionItemHandler* row = ref.get();
        if (!row || !row->gameObject()->activeSelf()) continue;
        const MissionInfo& m = row->missionInfo;
        rows.push_back({{"name", m.name},
                        {"title", row->titleText ? row->titleText->text() : ""},
                        {"description", row->descText ? row->descText->text() : ""},
                        {"progress", row->progressText ? row->progressText->text() : ""},
                        {"ready", m.Ready()},
                        {"finish", m.finish},
                        {"claimBtn", ButtonJson(row->claimBtn.get())},
                        {"goBtn", ButtonJson(row->goBtn.get())}});
    }
    return rows;
}

// Gives only `shown: false` while the mediator, its view or the data is absent. `v` is null
// whenever `m` is, so testing `v` covers both.
Json MissionsState() {
    auto* m = FindMediator<MissionsPanelMediator>();
    MissionsPanelView* v = m ? m->View() : nullptr;
    auto* data = DataManager::TryInstance();
    if (!v || !data) return {{"shown", false}};
    const eng::Image* who = v->rewardCharacter.get();
    // UpdateViewInfo writes the sprite as "Icons/" plus the name, and the prefix is cut off here
    // by its length. With the character hidden the field is null.
    const bool winsCharacter = who && Showing(who->gameObject());
    return {
        {"shown", m->IsShown()},
        {"animating", m->Animating()},
        {"turnOffBtn", ButtonJson(v->turnOffBtn.get())},
        {"rewardCard", v->rewardCharacterIcon ? v->rewardCharacterIcon->sprite : ""},
        {"rewardCharacter", winsCharacter ? Json(who->sprite.substr(std::string("Icons/").size())) : Json()},
        {"tiers", Tiers(*v, *data)},
        {"rows", Rows(*v)}};
}

}  // namespace

void InstallMissionsDriver(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField(
        [](Json& state) { state["missions"] = MissionsState(); });
}

}  // namespace cr
