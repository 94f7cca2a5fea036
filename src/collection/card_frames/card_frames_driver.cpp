/*
 * Reports the card-frame panel as JSON inside the driver's state. The registered callback builds
 * the object afresh each time it runs, from the mediator, its view and the tile handlers, and
 * keeps nothing between calls. The frame in use is read from the player data rather than from the
 * panel, so it is known even before the panel is made.
 */
#include "collection/card_frames/card_frames_driver.h"

#include "collection/card_frames/card_frame_panel.h"
#include "data/data_manager.h"
#include "platform/app/driver_extensions.h"
#include "shell/panels/panel_state.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

Json FramesState() {
    auto* m = FindMediator<CardFramePanelMediator>();
    auto* v = m ? m->View() : nullptr;
    const std::string inUse = DataManager::Instance().GetPlayerData().cardSkin;
    // Without a mediator or view there are no tiles to read, so the answer shrinks to these two
    // keys.
    if (!v) return {{"shown", false}, {"inUse", inUse}};
    // An explicit array keeps an empty list as [] where a default Json would print null.
    Json tiles = Json::array();
    for (auto& ref : m->cardFrameItemHandlers) {
        const CardFrameItemHandler* item = ref.get();
        if (!item) continue;
        Json tile = ButtonJson(item->itemBtn.get());
        tile["name"] = item->info.name;
        tile["title"] = CardFrameTitle(item->info.name);
        tile["onLock"] = item->info.onLock;
        tile["lockType"] = LockName(item->info.lockType);
        tile["cost"] = item->info.cost;
        tile["inUse"] = item->info.name == inUse;
        tile["equipment"] = Showing(item->equipmentSign.get());
        tile["reward"] = Showing(item->rewardSign.get());
        tile["price"] = Showing(item->priceSign.get());
        if (const eng::Button* b = item->itemBtn.get())
            AddListPlace(tile, v->scrollList.get(), b->transform());
        tiles.push_back(std::move(tile));
    }
    return {{"shown", m->IsShown()},
            {"animating", m->Animating()},
            {"turnOffBtn", ButtonJson(v->turnOffBtn.get())},
            {"inUse", inUse},
            {"window", ListWindow(v->scrollList.get())},
            {"tiles", tiles}};
}

}  // namespace

void InstallCardFramesDriver(eng::Context& ctx) {
    // TryInstance comes first so that asking for the state does not touch a missing DataManager;
    // until the data is initialized the cardFrames key is left out.
    ctx.Service<eng::DriverExtensions>().AddStateField([](Json& state) {
        if (DataManager::TryInstance() && DataManager::Instance().initialized())
            state["cardFrames"] = FramesState();
    });
}

}  // namespace cr
