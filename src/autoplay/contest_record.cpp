/*
 * Writes contest records out as a line of text and as a JSON list.
 */
#include "autoplay/contest_record.h"

namespace cr::autoplay {

// The signs are fixed text, so losses are passed as positive counts. The fee is not taken off the
// coins: 10 won after paying 30 reads "coins +10, fee 30".
std::string ContestLine(const ContestRecord& r) {
    return "contest " + std::to_string(r.play) + " (tier " + std::to_string(r.tier) + "): " + r.result +
           ", cards +" + std::to_string(r.cardsTaken) + " -" + std::to_string(r.cardsLost) + ", coins +" +
           std::to_string(r.coins) + ", fee " + std::to_string(r.fee) + (r.video ? ", video" : "");
}

nlohmann::ordered_json ContestsJson(const std::vector<ContestRecord>& contests) {
    // Starting from array() makes a run without contests give [] instead of null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ContestRecord& r : contests)
        list.push_back({{"play", r.play},
                        {"tier", r.tier},
                        {"result", r.result},
                        {"cardsTaken", r.cardsTaken},
                        {"cardsLost", r.cardsLost},
                        {"fee", r.fee},
                        {"coins", r.coins},
                        {"collection", r.collection},
                        {"video", r.video}});
    return list;
}

}  // namespace cr::autoplay
