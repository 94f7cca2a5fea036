/*
 * Plans each menu visit from what the coins can buy, plus one panel in turn on every third visit.
 */
#include "autoplay/menu_round.h"

#include <array>

#include "autoplay/seeded_choice.h"

namespace cr::autoplay {

namespace {

constexpr std::array<const char*, 5> kRound = {"roster", "album", "frames", "badges", "settings"};
constexpr int kRoundEvery = 3;

}  // namespace

MenuRound::MenuRound(uint64_t seed) : start_(static_cast<int>(SeededChoice(seed).Next() % kRound.size())) {}

MenuPlan MenuRound::Next(bool missionReady, int coins) {
    MenuPlan plan;
    plan.missions = missionReady;
    // An unset price never counts as affordable.
    plan.roster = rosterPrice_ && coins >= *rosterPrice_;
    plan.frames = framePrice_ && coins >= *framePrice_;
    plan.upgrades = upgradePrice_ && coins >= *upgradePrice_;
    if (++visits_ % kRoundEvery == 0) {
        // With start_ 3, visit 3 gives "badges", visit 6 "settings" and visit 9 wraps to "roster",
        // whatever its price.
        const std::string turn =
            kRound[static_cast<size_t>(start_ + visits_ / kRoundEvery - 1) % kRound.size()];
        if (turn == "roster")
            plan.roster = true;
        else if (turn == "frames")
            plan.frames = true;
        else
            plan.look = turn;
    }
    return plan;
}

}  // namespace cr::autoplay
