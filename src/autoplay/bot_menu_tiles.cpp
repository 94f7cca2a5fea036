// The bot in the roster and the card frames: presses the tile it wants (the character the missions won,
// else the best within reach), scrolled into view by a finger's drag first, answers the video a locked
// tile plays, and checks the tile is in use after.
#include "autoplay/autoplay_bot.h"
#include "autoplay/grid_drag.h"
#include "autoplay/state_parts.h"
#include "autoplay/tile_choice.h"

namespace cr::autoplay {

using nlohmann::json;

namespace {

// Drags that may be needed to bring a tile from one end of a list to the other; held still before the
// finger lifts, so the list does not coast past it.
constexpr int kDrags = 8, kTileHoldFrames = 30;

std::vector<PanelTile> TilesOf(const json& state, const std::string& field) {
    const json panel = Part(state, field.c_str());
    return field == "roster" ? RosterTiles(panel) : FrameTiles(panel);
}

// A copy: the tiles are read anew from each state answer.
std::optional<PanelTile> Named(const std::vector<PanelTile>& tiles, const std::string& name) {
    for (const PanelTile& t : tiles)
        if (t.name == name) return t;
    return std::nullopt;
}

std::optional<CanvasBox> Window(const json& state, const std::string& field) {
    const json w = Part(state, field.c_str()).value("window", json());
    if (!w.is_array() || w.size() != 4) return std::nullopt;
    return CanvasBox{w[0].get<float>(), w[1].get<float>(), w[2].get<float>(), w[3].get<float>()};
}

}  // namespace

void AutoplayBot::PressTile(const std::string& field) {
    const bool roster = field == "roster";
    json state = Do("state");
    std::vector<PanelTile> tiles = TilesOf(state, field);
    std::optional<PanelTile> pick;
    if (roster && !wonCharacter_.empty()) {
        const std::optional<PanelTile> won = Named(tiles, wonCharacter_);
        if (!won || won->locked)
            Fault("the character " + wonCharacter_ + " the missions won is not unlocked");
        if (!won->inUse) pick = *won;
        wonCharacter_.clear();
    } else {
        const int coins = Part(state, "player").value("coins", 0);
        pick = ChooseTile(tiles, coins, menuChoice_.Chance(settings_.videoChance));
    }
    if (pick) {
        Press(json{{"path", ShowTile(field, pick->name).path}}, "the tile " + pick->name);
        Frames(2);
        bool watched = true;
        if (Part(Do("state"), "video").value("pending", false)) {
            watched = menuChoice_.Chance(settings_.watchChance);
            Do(watched ? "video grant" : "video cancel");
            Frames(2);
        }
        state = Do("state");
        tiles = TilesOf(state, field);
        const std::optional<PanelTile> now = Named(tiles, pick->name);
        if (watched && !(now && now->inUse))
            Fault("the tile " + pick->name + " is not in use after its press");
        if (now && now->inUse) {
            if (pick->locked)
                (roster ? menu_.charactersUnlocked : menu_.framesUnlocked).push_back(pick->name);
            if (roster)
                menu_.charactersWorn.push_back(pick->name);
            else
                ++menu_.frameChanges;
        }
    }
    roster ? round_.SawRoster(PriceOfBetter(tiles)) : round_.SawFrames(PriceOfBetter(tiles));
}

PanelTile AutoplayBot::ShowTile(const std::string& field, const std::string& name) {
    for (int n = 0; n < kDrags; ++n) {
        const json state = Do("state");
        const std::optional<PanelTile> tile = Named(TilesOf(state, field), name);
        if (!tile) Fault("the tile " + name + " is gone from " + field);
        if (tile->visible) return *tile;
        const std::optional<CanvasBox> window = Window(state, field);
        if (!window) Fault("the list of " + field + " shows no window to drag");
        const GridDrag drag = DragToward(*window, tile->y);
        Swipe(drag.x, drag.fromY, drag.x, drag.toY, kTileHoldFrames);
        Frames(2);
    }
    Fault("the tile " + name + " of " + field + " never came into view");
}

}  // namespace cr::autoplay
