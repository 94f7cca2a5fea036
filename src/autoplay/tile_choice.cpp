/*
 * Turns a panel's JSON into tiles ranked by `worth`, then picks the tile to press now or the coin
 * price worth coming back for. Both panels share one parser and differ only in their key names and
 * in where `worth` comes from.
 */
#include "autoplay/tile_choice.h"

namespace cr::autoplay {

using nlohmann::json;

namespace {

PanelTile Parse(const json& t, int worth, const char* locked, const char* inUse) {
    PanelTile tile;
    tile.name = t.value("name", "");
    tile.path = t.value("path", "");
    tile.worth = worth;
    tile.locked = t.value(locked, false);
    tile.lockType = t.value("lockType", "None");
    tile.cost = t.value("cost", 0);
    tile.inUse = t.value(inUse, false);
    tile.interactable = t.value("interactable", false);
    tile.visible = t.value("visible", false);
    if (const auto p = t.find("point"); p != t.end() && p->is_array() && p->size() == 2)
        tile.y = (*p)[1].get<float>();
    return tile;
}

std::vector<PanelTile> Tiles(const json& panel, bool byPower, const char* locked, const char* inUse) {
    std::vector<PanelTile> out;
    int order = 0;
    // For frames the array position is the rank, so the third tile gets worth 2; a panel without
    // `tiles` gives an empty list.
    for (const json& t : panel.value("tiles", json::array()))
        out.push_back(Parse(t, byPower ? t.value("power", 0) : order++, locked, inUse));
    return out;
}

bool WithinReach(const PanelTile& t, int coins, bool watchVideo) {
    if (!t.interactable) return false;
    if (!t.locked) return true;
    return (t.lockType == "Coin" && t.cost <= coins) || (t.lockType == "Video" && watchVideo);
}

}  // namespace

std::vector<PanelTile> RosterTiles(const json& roster) {
    return Tiles(roster, true, "lockState", "worn");
}

std::vector<PanelTile> FrameTiles(const json& frames) {
    return Tiles(frames, false, "onLock", "inUse");
}

std::optional<PanelTile> ChooseTile(const std::vector<PanelTile>& tiles, int coins, bool watchVideo) {
    const PanelTile* best = nullptr;
    for (const PanelTile& t : tiles)
        if (WithinReach(t, coins, watchVideo) && (!best || t.worth > best->worth)) best = &t;
    // In use is tested only after the best is found: with worth 5 in use and worth 3 free, the
    // answer is none, not a step down to 3.
    if (!best || best->inUse) return std::nullopt;
    return *best;
}

// With 3 and 5 unlocked, and coin tiles of worth 4 at 50, 7 at 200 and 9 at 150, the result is
// 150: the 4 is no improvement. With nothing unlocked, any coin tile counts.
std::optional<int> PriceOfBetter(const std::vector<PanelTile>& tiles) {
    std::optional<int> owned, low;
    for (const PanelTile& t : tiles)
        if (!t.locked && (!owned || t.worth > *owned)) owned = t.worth;
    for (const PanelTile& t : tiles)
        if (t.locked && t.lockType == "Coin" && (!owned || t.worth > *owned) && (!low || t.cost < *low))
            low = t.cost;
    return low;
}

}  // namespace cr::autoplay
