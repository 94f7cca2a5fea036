// The bot's seeded choices: repeatable from the seed, different across seeds, fair to the odds asked.
#include "autoplay/seeded_choice.h"

#include <gtest/gtest.h>

namespace cr::autoplay {
namespace {

std::vector<bool> Draws(uint64_t seed, double p, int n) {
    SeededChoice c(seed);
    std::vector<bool> out;
    for (int i = 0; i < n; ++i) out.push_back(c.Chance(p));
    return out;
}

TEST(SeededChoice, TheSameSeedChoosesTheSameAndAnotherSeedOtherwise) {
    EXPECT_EQ(Draws(5, 0.5, 64), Draws(5, 0.5, 64));
    EXPECT_NE(Draws(5, 0.5, 64), Draws(6, 0.5, 64));
    EXPECT_NE(Draws(0, 0.5, 64), Draws(1, 0.5, 64));
}

TEST(SeededChoice, KeepsToTheOddsAsked) {
    for (double p : {0.0, 0.2, 0.5, 0.8, 1.0}) {
        auto draws = Draws(42, p, 20000);
        const double rate = std::count(draws.begin(), draws.end(), true) / 20000.0;
        EXPECT_NEAR(rate, p, 0.02) << p;
    }
}

}  // namespace
}  // namespace cr::autoplay
