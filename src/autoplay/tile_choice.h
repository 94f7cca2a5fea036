#pragma once
// The tile a player presses in the roster or the card frames: the best one they can have now (already
// theirs, a coin price they can pay, or a video they chose to watch), when it is not the one in use.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cr::autoplay {

struct PanelTile {
    std::string name, path;
    int worth = 0;  // a character's power; a frame's place in its table, the later the finer
    bool locked = false;
    std::string lockType;  // "None", "Video", "Coin", "Mission"
    int cost = 0;
    bool inUse = false, interactable = false;
    bool visible = false;  // inside the list's window, where a press reaches it
    float y = 0;           // its canvas height, for a drag that brings it into view
};

// The tiles of `state.roster` (worth: the power) or `state.cardFrames` (worth: the table order).
std::vector<PanelTile> RosterTiles(const nlohmann::json& roster);
std::vector<PanelTile> FrameTiles(const nlohmann::json& frames);

// The tile to press, or none when the best one within reach is in use already.
std::optional<PanelTile> ChooseTile(const std::vector<PanelTile>& tiles, int coins, bool watchVideo);

// The lowest coin price of a tile better than every one already unlocked, or none: the bot comes back
// once it has the coins.
std::optional<int> PriceOfBetter(const std::vector<PanelTile>& tiles);

}  // namespace cr::autoplay
