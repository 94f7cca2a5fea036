#pragma once
// The arcade's contest spot as its state shows it: where the spot is, and, once its sub-panel is up,
// each tier with whether it may be entered, why not, and its button; the tutorial's introduction card.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cr::autoplay {

struct ContestTier {
    int tier = 0, fee = 0;
    bool allowed = false;
    std::vector<std::string> why;  // "cards", "coins"
    std::string path;              // its button
};

struct ContestEntryView {
    bool known = false;
    double x = 0, z = 0;            // the spot's zone
    double frontX = 0, frontZ = 0;  // just in front of it
    int cards = 0;                  // cards owned, copies counted
    std::vector<ContestTier> tiers;
    bool intro = false;
    std::string introNext;  // the introduction's next button
    const ContestTier* Tier(int tier) const;
};

// Reads `state.arcade.cardGame` (absent: not known).
ContestEntryView ParseContestEntry(const nlohmann::json& arcade);

}  // namespace cr::autoplay
