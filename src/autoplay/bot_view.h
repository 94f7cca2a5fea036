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
#include "platform/app/driver_view.h"

namespace cr::autoplay {

// What the runner scene shows, as the driver's typed view holds it (driver_view.h).
using eng::view::ArcadeView;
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

// Everything the bot reads: the runner scene's and the arcade's values, and the contest, which only the
// answer's JSON holds.
struct View : eng::view::State {
    ContestView contest;
};

// Reads a `state` answer; a malformed one throws std::runtime_error.
View ParseView(const nlohmann::json& state);
// Reads `state.upgrade` (absent: not shown).
UpgradeView ParseUpgrade(const nlohmann::json& upgrade);

}  // namespace cr::autoplay
