#pragma once
// The typed form of what the driver's `state` answer shows of the runner scene and the menu's upgrade panel,
// for a client inside the process (the autoplay bot): the same values the answer holds, read without
// building or parsing JSON.
// The game's state providers fill it (DriverExtensions::AddViewField) from the values their part of the
// answer is written from. Fields a provider does not fill keep their defaults, with a flag where a client
// must tell "none" from "not shown".
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace eng::view {

// One item on the road ahead: its distance along the road and its extent across it.
struct RoadItem {
    std::string kind;    // "money", "bigMoney", "key", "card", "trap"
    std::string name;    // the trap's kind
    bool spins = false;  // a trap that turns
    bool moves = false;  // a trap that sweeps across the road
    double ahead = 0, from = 0, to = 0;
    int amount = 0;                                           // money
    int id = 0, lv = 0, price = 0, hp = 0, atk = 0, def = 0;  // card
    bool operator==(const RoadItem&) const = default;
};

// A card of the battle hand and a battle slot, at canvas points.
struct HandCard {
    int id = 0;
    float x = 0, y = 0;
    bool placed = false;
    bool operator==(const HandCard&) const = default;
};
struct BattleSlot {
    std::string lane;  // "left", "mid", "right", or a boss slot
    float x = 0, y = 0;
    bool filled = false;
    bool operator==(const BattleSlot&) const = default;
};
// The enemy card facing a lane, as its card shows it.
struct Enemy {
    int id = 0, hp = 0, atk = 0, def = 0;
    bool operator==(const Enemy&) const = default;
};

// A button as the state shows it: its path for `click`, whether it is on screen and takes a press.
struct UiButton {
    std::string path;
    bool shown = false, interactable = false;
    bool Ready() const { return shown && interactable && !path.empty(); }
    bool operator==(const UiButton&) const = default;
};

// The won-level panel: the card choice overlay with its face-down cards, then the claim and skip buttons.
struct ResultCardItem {
    std::string path;
    bool received = false, video = false, interactable = false;
    bool operator==(const ResultCardItem&) const = default;
};
struct SuccessPanelView {
    bool known = false;  // the game lists the panel in its state
    bool shown = false, overlay = false;
    UiButton claim, skip, receiveAll, cancel;
    std::vector<ResultCardItem> cards;
    bool operator==(const SuccessPanelView&) const = default;
};
struct FailPanelView {
    bool known = false, shown = false;
    bool guided = false;  // the tutorial points at the upgrade button
    UiButton revive, home, upgrade;
    bool operator==(const FailPanelView&) const = default;
};
// The in-run HUD's fight controls and the card library of boss slots.
struct HudView {
    bool known = false;
    UiButton fight, updateAndFight;
    bool operator==(const HudView&) const = default;
};
struct LibraryItem {
    int id = 0, count = 0, currCount = 0, price = 0;
    bool interactable = false;
    std::string path;
    bool operator==(const LibraryItem&) const = default;
};
struct LibraryView {
    bool shown = false;
    int power = 0;  // the run's power left for boss slot cards
    std::string back;
    std::vector<LibraryItem> items;
    bool operator==(const LibraryView&) const = default;
};

// The chest ceremony after a won level: the overlay's buttons on screen, by name, with their paths.
struct ChestView {
    bool known = false, shown = false, running = false;
    std::map<std::string, std::string> buttons;
    std::string Button(const std::string& name) const {
        auto it = buttons.find(name);
        return it == buttons.end() ? std::string() : it->second;
    }
    bool operator==(const ChestView&) const = default;
};

// The character upgrade panel as `state.upgrade` shows it: whether it is up and its walk-through runs, and
// each upgrade's button with whether the walk-through's hand points at it.
struct UpgradeItem {
    std::string path;
    bool interactable = false, guided = false;
    bool operator==(const UpgradeItem&) const = default;
};
struct UpgradeView {
    bool shown = false, guiding = false;
    std::vector<UpgradeItem> items;
    bool operator==(const UpgradeView&) const = default;
};

struct State {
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
    std::map<std::string, Enemy> enemies;  // by lane name
    // The player record.
    bool hasPlayer = false;
    int lv = 0, coins = 0, keys = 0;
    bool videoPending = false;
    SuccessPanelView success;
    FailPanelView fail;
    HudView hud;
    LibraryView library;
    ChestView chest;
    UpgradeView upgrade;

    bool HasPanel(const std::string& name) const {
        return std::find(panels.begin(), panels.end(), name) != panels.end();
    }
    bool operator==(const State&) const = default;
};

}  // namespace eng::view
