// When the bot opens the menu's panels: the missions at every visit a mission is ready, the roster and the
// frames once the coins reach a better tile's price they showed, and one panel of the round every third
// visit, every panel once in five turns, starting where the seed says.
#include "autoplay/menu_round.h"

#include <gtest/gtest.h>

#include <set>

namespace cr::autoplay {
namespace {

std::string Turn(const MenuPlan& p) {
    return p.roster ? "roster" : p.frames ? "frames" : p.look;
}

TEST(MenuRound, EveryThirdVisitOpensTheNextPanelOfTheRound) {
    std::set<std::string> firsts;
    for (uint64_t seed = 0; seed < 20; ++seed) {
        MenuRound round(seed);
        std::vector<std::string> turns;
        for (int visit = 1; visit <= 15; ++visit) {
            const MenuPlan p = round.Next(false, 0);
            EXPECT_FALSE(p.missions);
            if (visit % 3 != 0) {
                EXPECT_EQ(Turn(p), "") << "visit " << visit;
            } else {
                turns.push_back(Turn(p));
            }
        }
        EXPECT_EQ(std::set<std::string>(turns.begin(), turns.end()),
                  (std::set<std::string>{"roster", "album", "frames", "badges", "settings"}));
        firsts.insert(turns.front());
        MenuRound again(seed);
        for (int visit = 1; visit <= 3; ++visit)
            EXPECT_EQ(Turn(again.Next(false, 0)), visit == 3 ? turns[0] : "");
    }
    EXPECT_GT(firsts.size(), 1u) << "the seed picks where the round starts";
}

TEST(MenuRound, MissionsWhenReadyAndTheShopsOnceTheCoinsReachAPriceSeen) {
    MenuRound round(1);
    EXPECT_TRUE(round.Next(true, 0).missions);
    round.SawRoster(300);
    round.SawFrames(800);
    MenuPlan poor = round.Next(false, 299), rich = round.Next(false, 800);
    EXPECT_FALSE(poor.roster || poor.frames);
    EXPECT_TRUE(rich.roster && rich.frames);
    round.SawRoster(std::nullopt);
    EXPECT_FALSE(round.Next(false, 100000).roster) << "nothing better left to buy";
}

}  // namespace
}  // namespace cr::autoplay
