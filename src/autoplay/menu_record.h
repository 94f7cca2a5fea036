#pragma once
// What the bot did in the menu's panels between levels, for the run's summary.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cr::autoplay {

struct MenuRecord {
    std::map<std::string, int> opened;  // times each panel was opened, by its name
    int missionsClaimed = 0, tiersCollected = 0;
    std::vector<std::string> missionCharacters;   // won by the last reward tier
    std::vector<std::string> charactersUnlocked;  // bought in the roster, with coins or a video
    std::vector<std::string> charactersWorn;      // each change of character, in order
    std::vector<std::string> framesUnlocked;
    int frameChanges = 0, soundToggles = 0;
    int upgradesBought = 0,
        upgradeCoins = 0;  // character upgrade levels bought with coins, and what they cost

    nlohmann::ordered_json Json() const;
};

}  // namespace cr::autoplay
