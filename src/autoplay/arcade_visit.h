#pragma once
// What the bot reports of a stay in the arcade: one record a visit, a progress line, and its entry in the
// summary.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cr::autoplay {

struct ArcadeVisit {
    int visit = 0;         // the first of the run is 1
    int beforeLevel = 0;   // the play number of the level the visit led on to; 0 after the levels
    int tutorial = 0;      // the arcade tutorial that led the visit, 0 for none
    int carried = 0;       // the most collect points the avatar had on its back at once
    bool contest = false;  // a contest was entered at its spot
    double seconds = 0;    // game time from arriving to leaving, a contest included
    int coinsEarned = 0, coinsSpent = 0;  // every rise and fall of the coins while there
    int propsMade = 0;                    // every rise of the prop stock: products collected, prizes
    int propsSold = 0;                    // props sold at the truck
    int unlocks = 0;                      // bands, pay-in zones and upgrades bought
    std::string left;                     // "leave": by the leave button
};

// "arcade visit 2 (tutorial 2): 41.3 s, carried 3, coins +30 -10, props +2 sold 3, unlocks 1, contest"
std::string ArcadeVisitLine(const ArcadeVisit& v);
nlohmann::ordered_json ArcadeVisitsJson(const std::vector<ArcadeVisit>& visits);

}  // namespace cr::autoplay
