/*
 * Reports the levels played, as a line of text for each and as one JSON summary with totals. The
 * summary is built from the records alone in a single pass, so it can be made again at any time.
 */
#include "autoplay/level_record.h"

#include <cmath>
#include <cstdio>

namespace cr::autoplay {

// Halves go away from zero: 41.26 becomes 412.6, then 413, then 41.3.
double Tenths(double s) {
    return std::round(s * 10) / 10;
}

std::string ProgressLine(const LevelRecord& r) {
    char time[32];
    // snprintf cuts the text to the buffer and always ends it, so an absurdly long time cannot
    // overrun it.
    std::snprintf(time, sizeof time, "%.1f s", r.seconds);
    std::string line = "level " + std::to_string(r.play) + " (index " + std::to_string(r.index) +
                       "): " + r.result + ", coins +" + std::to_string(r.coins) + ", keys +" +
                       std::to_string(r.keys) + ", " + time;
    if (r.boss) line += ", boss";
    if (r.chest) line += ", chest";
    if (r.revives > 0) line += ", revived " + std::to_string(r.revives) + "x";
    return line;
}

nlohmann::ordered_json Summary(const std::vector<LevelRecord>& levels, uint64_t seed,
                               const std::vector<std::string>& logErrors, const std::string& fault) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    int wins = 0, fails = 0, coins = 0, keys = 0, bosses = 0, chests = 0;
    double seconds = 0;
    for (const LevelRecord& r : levels) {
        // Times are rounded for the list only, while the total adds the exact values: three levels
        // of 1.04 s each show 1.0 but add up to 3.1.
        list.push_back({{"index", r.index},
                        {"play", r.play},
                        {"result", r.result},
                        {"coins", r.coins},
                        {"keys", r.keys},
                        {"seconds", Tenths(r.seconds)},
                        {"boss", r.boss},
                        {"chest", r.chest},
                        {"revives", r.revives}});
        (r.result == "win" ? wins : fails) += 1;
        coins += r.coins, keys += r.keys, seconds += r.seconds;
        // A bool adds 0 or 1, so these count the levels with the flag set.
        bosses += r.boss, chests += r.chest;
    }
    nlohmann::ordered_json out;
    out["levels"] = std::move(list);
    out["totals"] = {{"levels", static_cast<int>(levels.size())},
                     {"wins", wins},
                     {"fails", fails},
                     {"coins", coins},
                     {"keys", keys},
                     {"bossLevels", bosses},
                     {"chests", chests},
                     {"seconds", Tenths(seconds)}};
    out["seed"] = seed;
    out["logErrors"] = logErrors;
    // The key is left out when there is no fault, so its presence alone tells how the run ended.
    if (!fault.empty()) out["fault"] = fault;
    return out;
}

}  // namespace cr::autoplay
