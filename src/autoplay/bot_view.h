#pragma once
// The bot's reading of the driver's `state` answer: what a player sees on screen, in plain values. Fields
// the game does not show yet read as their defaults, with a flag where the bot must tell "none" from
// "not shown".
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/arcade_yard_view.h"
#include "autoplay/contest_entry_view.h"
#include "autoplay/contest_view.h"
#include "platform/app/driver_view.h"

namespace cr::autoplay {

// What the runner scene shows, as the driver's typed view holds it (driver_view.h).
using eng::view::BattleSlot;
using eng::view::ChestView;
using eng::view::FailPanelView;
using eng::view::HandCard;
using eng::view::HudView;
using eng::view::LibraryItem;
using eng::view::LibraryView;
using eng::view::ResultCardItem;
using eng::view::RoadItem;
using eng::view::SuccessPanelView;
using eng::view::UiButton;
using eng::view::UpgradeView;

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
    ArcadeYard yard;
    // The tutorial of the visit: whether it leads, and where its line points (none: no target).
    struct Guide {
        bool leading = false;
        int sequence = 0;
        std::string target;
        double x = 0, z = 0;
    } guide;
};

// Everything the bot reads: the runner scene's values, and the contest and the arcade, which only the
// answer's JSON holds.
struct View : eng::view::State {
    ContestView contest;
    ArcadeView arcade;
};

// Reads a `state` answer; a malformed one throws std::runtime_error.
View ParseView(const nlohmann::json& state);
// Reads `state.upgrade` (absent: not shown).
UpgradeView ParseUpgrade(const nlohmann::json& upgrade);

}  // namespace cr::autoplay
