#pragma once
// The bot's reading of `state.contest`: the contest screen's sub-panel, the stake grid, the buttons
// usable now (empty path when not), the tap point, the meter and the result.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/grid_drag.h"
#include "autoplay/slap_aim.h"

namespace cr::autoplay {

struct StakeCard {
    int id = 0, available = 0;
    std::string path;
    bool pickable = false;
    bool visible = false;  // inside the grid's scrolled window, where a press reaches it
    float x = 0, y = 0;    // its canvas point
};

struct ContestView {
    bool shown = false;  // the game is in a contest
    std::string state, result, subPanel;
    int tier = 0;
    int rounds = 0, playerCards = 0, opponentCards = 0;  // the play's counters, its progress
    std::map<int, int> cardData;                         // the collection's counts by id
    std::vector<StakeCard> selectCards;
    std::optional<CanvasBox> gridWindow;  // the chooser's scrolled window, while shown
    int staked = 0;
    // Paths of the buttons usable now, by their state name ("confirm", "opponent", "leave", ...).
    std::map<std::string, std::string> buttons;
    std::optional<std::pair<float, float>> tapPoint;
    std::optional<Meter> meter;            // while shown
    std::vector<std::string> rewardCards;  // paths of the cards still face down
    int rewardsReceived = 0;
    int lostCards = 0;  // the cards the loss screen shows taken
    bool takeCard = false;

    std::string Button(const std::string& name) const;
};

// Reads `state.contest` (null outside the contest); a malformed one throws std::runtime_error.
ContestView ParseContest(const nlohmann::json& contest);

}  // namespace cr::autoplay
