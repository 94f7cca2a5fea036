#pragma once
// What the bot reports: one record per level played, a progress line for each, and the run's summary.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cr::autoplay {

struct LevelRecord {
    int play = 0;             // 1 for the first level the bot played
    int index = 0;            // the game's level index (0 for the first level of a new player)
    std::string result;       // "win" or "fail"
    int coins = 0, keys = 0;  // earned during the level
    double seconds = 0;       // game time from the menu to the next level
    bool boss = false, chest = false;
    int revives = 0;
};

// Seconds as the summary gives them, to a tenth.
double Tenths(double s);

// "level 3 (index 2): win, coins +30, keys +1, 41.3 s" with "boss", "chest", "revived" notes.
std::string ProgressLine(const LevelRecord& r);

// {"levels": [...], "totals": {...}}, plus "fault" when the run ended on one.
nlohmann::ordered_json Summary(const std::vector<LevelRecord>& levels, uint64_t seed,
                               const std::vector<std::string>& logErrors, const std::string& fault);

}  // namespace cr::autoplay
