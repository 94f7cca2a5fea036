#include "autoplay/arcade_visit.h"

#include <cstdio>

#include "autoplay/level_record.h"

namespace cr::autoplay {

std::string ArcadeVisitLine(const ArcadeVisit& v) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", Tenths(v.seconds));
    return "arcade visit " + std::to_string(v.visit) +
           (v.tutorial > 0 ? " (tutorial " + std::to_string(v.tutorial) + ")" : std::string()) + ": " + seconds +
           " s, carried " + std::to_string(v.carried) + (v.contest ? ", contest" : "");
}

nlohmann::ordered_json ArcadeVisitsJson(const std::vector<ArcadeVisit>& visits) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ArcadeVisit& v : visits)
        list.push_back({{"visit", v.visit},
                        {"beforeLevel", v.beforeLevel},
                        {"tutorial", v.tutorial},
                        {"carried", v.carried},
                        {"contest", v.contest},
                        {"seconds", Tenths(v.seconds)}});
    return list;
}

}  // namespace cr::autoplay
