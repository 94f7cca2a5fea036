#pragma once
// What the bot reports of a contest: one record each, a progress line, and its entry in the summary.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cr::autoplay {

struct ContestRecord {
    int play = 0, tier = 0;
    std::string result;  // "WIN", "FAIL" or "TIE" as the contest names it
    int cardsTaken = 0;  // cards the bot won from the opponent
    int cardsLost = 0;   // cards the opponent took from the bot's collection
    int coins = 0;       // coins credited
    int collection = 0;  // cards the bot owned as the contest opened
    bool video = false;  // it took a reward by video
    int fee = 0;         // coins paid at the contest spot to enter
};

// "contest 1 (tier 2): WIN, cards +1 -0, coins +10, fee 30"
std::string ContestLine(const ContestRecord& r);
nlohmann::ordered_json ContestsJson(const std::vector<ContestRecord>& contests);

}  // namespace cr::autoplay
