#pragma once
// The bot's reading of the driver's `state` answer: what a player sees on screen, in plain values. Fields
// the game does not show yet read as their defaults, with a flag where the bot must tell "none" from
// "not shown".
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/contest_entry_view.h"
#include "autoplay/contest_view.h"

namespace cr::autoplay {

// One item on the road ahead: its distance along the road and its extent across it.
struct RoadItem {
    std::string kind;    // "money", "bigMoney", "key", "card", "trap"
    std::string name;    // the trap's kind
    bool moves = false;  // a trap that sweeps across the road
    double ahead = 0, from = 0, to = 0;
    int amount = 0;                                           // money
    int id = 0, lv = 0, price = 0, hp = 0, atk = 0, def = 0;  // card
};

// A card of the battle hand and a battle slot, at canvas points.
struct HandCard {
    int id = 0;
    float x = 0, y = 0;
    bool placed = false;
};
struct BattleSlot {
    std::string lane;  // "left", "mid", "right", or a boss slot
    float x = 0, y = 0;
    bool filled = false;
};

// A button as the state shows it: its path for `click`, whether it is on screen and takes a press.
struct UiButton {
    std::string path;
    bool shown = false, interactable = false;
    bool Ready() const { return shown && interactable && !path.empty(); }
};

// The won-level panel: the card choice overlay with its face-down cards, then the claim and skip buttons.
struct ResultCardItem {
    std::string path;
    bool received = false, video = false, interactable = false;
};
struct SuccessPanelView {
    bool known = false;  // the game lists the panel in its state
    bool shown = false, overlay = false;
    UiButton claim, skip, receiveAll, cancel;
    std::vector<ResultCardItem> cards;
};
struct FailPanelView {
    bool known = false, shown = false;
    bool guided = false;  // the tutorial points at the upgrade button
    UiButton revive, home, upgrade;
};
// The in-run HUD's fight controls and the card library of boss slots.
struct HudView {
    bool known = false;
    UiButton fight, updateAndFight;
};
struct LibraryItem {
    int id = 0, count = 0, currCount = 0, price = 0;
    bool interactable = false;
    std::string path;
};
struct LibraryView {
    bool shown = false;
    int power = 0;  // the run's power left for boss slot cards
    std::string back;
    std::vector<LibraryItem> items;
};

// The chest ceremony after a won level: the overlay's buttons on screen, by name, with their paths.
struct ChestView {
    bool known = false, shown = false, running = false;
    std::map<std::string, std::string> buttons;
    std::string Button(const std::string& name) const {
        auto it = buttons.find(name);
        return it == buttons.end() ? std::string() : it->second;
    }
};

// The arcade as its state shows it: the avatar on the ground, what it carries, the main pile, whether
// the way back to the levels is on screen, the sub-panel open and the contest spot.
struct ArcadeView {
    bool known = false;
    double x = 0, z = 0;          // the avatar
    double pileX = 0, pileZ = 0;  // the main pile's zone
    int carried = 0, capacity = 0, pile = 0;
    bool leave = false;
    std::string subPanel;  // empty while none is open
    ContestEntryView contestEntry;
};

struct View {
    std::string scene;
    double time = 0;
    std::vector<std::string> panels;
    // The runner (empty gameState while the game has not started).
    std::string gameState;
    bool allowControl = false;
    double horOffset = 0, distance = 0, roadLength = 0;
    int curMoney = 0;
    int ownerCards = 0;
    std::vector<RoadItem> road;
    bool showsHand = false, showsSlots = false;
    std::vector<HandCard> hand;
    std::vector<BattleSlot> slots;
    // The enemy card facing each lane, by lane name, as its card shows it.
    struct Enemy {
        int id = 0, hp = 0, atk = 0, def = 0;
    };
    std::map<std::string, Enemy> enemies;
    // The player record.
    bool hasPlayer = false;
    int lv = 0, coins = 0, keys = 0;
    bool videoPending = false;
    SuccessPanelView success;
    FailPanelView fail;
    HudView hud;
    LibraryView library;
    ChestView chest;
    ContestView contest;
    ArcadeView arcade;

    bool HasPanel(const std::string& name) const;
};

// Reads a `state` answer; a malformed one throws std::runtime_error.
View ParseView(const nlohmann::json& state);

}  // namespace cr::autoplay
