/*
 * Turns the bot's finished visit records into text: one progress line for a visit, and a JSON
 * array for the run's summary. Both pass the duration through Tenths, and neither changes the
 * records.
 */
#include "autoplay/arcade_visit.h"

#include <cstdio>

#include "autoplay/level_record.h"

namespace cr::autoplay {

std::string ArcadeVisitLine(const ArcadeVisit& v) {
    // std::to_string would print six decimals; this prints one, and snprintf cuts the text at the
    // buffer's end.
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", Tenths(v.seconds));
    // The tutorial and contest parts drop out when unused, as in "arcade visit 1: 12.0 s, carried
    // 0, ...".
    return "arcade visit " + std::to_string(v.visit) +
           (v.tutorial > 0 ? " (tutorial " + std::to_string(v.tutorial) + ")" : std::string()) + ": " +
           seconds + " s, carried " + std::to_string(v.carried) + ", coins +" +
           std::to_string(v.coinsEarned) + " -" + std::to_string(v.coinsSpent) + ", props +" +
           std::to_string(v.propsMade) + " sold " + std::to_string(v.propsSold) + ", unlocks " +
           std::to_string(v.unlocks) + (v.contest ? ", contest" : "");
}

nlohmann::ordered_json ArcadeVisitsJson(const std::vector<ArcadeVisit>& visits) {
    // Made an array up front, so that no visits give [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ArcadeVisit& v : visits)
        list.push_back({{"visit", v.visit},
                        {"beforeLevel", v.beforeLevel},
                        {"tutorial", v.tutorial},
                        {"carried", v.carried},
                        {"contest", v.contest},
                        {"coinsEarned", v.coinsEarned},
                        {"coinsSpent", v.coinsSpent},
                        {"propsMade", v.propsMade},
                        {"propsSold", v.propsSold},
                        {"unlocks", v.unlocks},
                        {"left", v.left},
                        {"seconds", Tenths(v.seconds)}});
    return list;
}

}  // namespace cr::autoplay
