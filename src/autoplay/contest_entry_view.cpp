/*
 * Reads the contest spot out of the arcade's JSON and finds a tier in the result by its number.
 */
#include "autoplay/contest_entry_view.h"

namespace cr::autoplay {

namespace {

using nlohmann::json;

std::string PathOf(const json& button) {
    return button.is_object() ? button.value("path", std::string()) : std::string();
}

}  // namespace

// Matches the tier's own number, not its place in the list. The pointer leads into tiers, so it
// lasts only as long as this view and its vector stay unchanged; null means no such tier.
const ContestTier* ContestEntryView::Tier(int tier) const {
    for (const ContestTier& t : tiers)
        if (t.tier == tier) return &t;
    return nullptr;
}

ContestEntryView ParseContestEntry(const json& arcade) {
    ContestEntryView v;
    auto it = arcade.find("cardGame");
    if (it == arcade.end() || !it->is_object()) return v;
    const json& g = *it;
    // Both points must be there before known is set, and operator[] on a const object must not be
    // asked for a missing key. Cards and tiers are read either way.
    if (g.contains("at") && g.contains("front")) {
        v.known = true;
        v.x = g["at"].at(0).get<double>(), v.z = g["at"].at(2).get<double>();
        v.frontX = g["front"].at(0).get<double>(), v.frontZ = g["front"].at(2).get<double>();
    }
    v.cards = g.value("cards", 0);
    for (const json& t : g.value("tiers", json::array())) {
        ContestTier tier;
        tier.tier = t.value("tier", 0);
        tier.fee = t.value("fee", 0);
        tier.allowed = t.value("allowed", false);
        for (const json& w : t.value("why", json::array())) tier.why.push_back(w.get<std::string>());
        tier.path = PathOf(t.value("button", json()));
        v.tiers.push_back(tier);
    }
    v.intro = g.value("intro", false);
    v.introNext = PathOf(g.value("next", json()));
    return v;
}

}  // namespace cr::autoplay
