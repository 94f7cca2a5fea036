/*
 * Adds an `album` field to the driver's state through a callback that reads the live mediator, its
 * view and its item handlers when it is called, so no copy of the album is kept between readings.
 */
#include "collection/album/album_driver.h"

#include "collection/album/monster_list_panel.h"
#include "platform/app/driver_extensions.h"
#include "shell/assets/asset_loader.h"
#include "shell/panels/panel_state.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

// The prefix is cut by length, not matched, so the sprite must start with it: "Album/Lock" becomes
// "Lock". A missing, disabled or spriteless image gives "".
std::string Shown(const eng::Image* image, const std::string& prefix = "") {
    if (!image || !image->enabled() || image->sprite.empty()) return "";
    return image->sprite.substr(prefix.size());
}

Json AlbumState() {
    auto* m = FindMediator<MonsterListPanelMediator>();
    auto* v = m ? m->View() : nullptr;
    // Without a mediator or view, `shown` is the sole key, so a reader must check it before the
    // others.
    if (!v) return {{"shown", false}};
    Json tiles = Json::array();
    int collected = 0;
    for (auto& ref : m->monsterItemHandlers) {
        const MonSterItemHandler* item = ref.get();
        // Empty handlers are skipped, so a tile's index here can differ from its handler's.
        if (!item) continue;
        collected += item->monsterInfo.onLock ? 0 : 1;
        tiles.push_back({{"name", item->monsterInfo.name},
                         {"CNname", item->monsterInfo.CNname},
                         {"path", item->gameObject()->Path()},
                         {"onLock", item->monsterInfo.onLock},
                         {"mark", Shown(item->isgn.get(), "Album/")},
                         {"picture", Shown(item->icon.get())}});
    }
    return {{"shown", m->IsShown()},
            {"animating", m->Animating()},
            {"turnOffBtn", ButtonJson(v->turnOffBtn.get())},
            {"collected", collected},
            {"loading", eng::Context::Current().Service<AssetLoader>().pendingCount()},
            {"tiles", tiles}};
}

}  // namespace

void InstallAlbumDriver(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField([](Json& state) { state["album"] = AlbumState(); });
}

}  // namespace cr
