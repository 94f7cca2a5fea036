/*
 * Checks the contest's arithmetic apart from the table: flip chances, the extra per cycle, the
 * tiers and the weighted random picks. The chance and tier rules are compared with exact values.
 * The opponent's force is random, so its shares are measured over many seeded picks, and certain
 * outcomes are repeated 200 times.
 */
#include "contest/card_game_rules.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/core/core.h"

using namespace cr::contest;

TEST(ContestRules, FlipChanceByLevelForceAndSide) {
    struct Case {
        int lv;
        float force, extra;
        bool own;
        float chance;
    };
    // The chance is base + force + extra, plus 7 for the slapper's own card, with bases 15, 13,
    // 11, 8 and 5 for levels 1 to 5. The first case is 15 + 14 + 0 + 7 = 36. Sums are not capped:
    // level 3 with force 100 gives 11 + 100 + 7 = 118.
    const Case cases[] = {
        {1, 14, 0, true, 36},  {1, 0, 0, false, 15},    {2, 7, 0, true, 27}, {3, 7, 1, false, 19},
        {4, 0, 5, true, 20},   {5, 14, 0, false, 19},   {5, 0, 0, false, 5}, {3, 100, 0, true, 118},
        {2, 14, 30, true, 64}, {4, 7, 100, false, 115},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FlipChance(BaseProb(c.lv, -1), c.force, c.extra, c.own), c.chance)
            << "level " << c.lv << " force " << c.force << " extra " << c.extra << " own " << c.own;
    EXPECT_FLOAT_EQ(BaseProb(0, 12), 12);  // a level outside 1-5 keeps what it had
    EXPECT_FLOAT_EQ(BaseProb(6, 12), 12);
}

TEST(ContestRules, ExtraBonusGrowsOneThenFiveThenTenPerCycle) {
    // The index is the number of finished opponent turns: steps of 1 up to the fifth, 5 up to the
    // tenth (30), then 10 up to the seventeenth (100).
    const std::array<float, 18> expected = {0,  1,  2,  3,  4,  5,  10, 15, 20,
                                            25, 30, 40, 50, 60, 70, 80, 90, 100};
    for (int n = 0; n < static_cast<int>(expected.size()); ++n)
        EXPECT_FLOAT_EQ(ExtraAfter(n), expected[static_cast<size_t>(n)]) << n << " opponent turns";
}

TEST(ContestRules, TiersStakeAndOpponents) {
    // Tiers outside 1 to 4 have no rules and give null, so a caller must check before reading
    // them.
    EXPECT_EQ(RulesForTier(0), nullptr);
    EXPECT_EQ(RulesForTier(5), nullptr);
    EXPECT_EQ(RulesForTier(-1), nullptr);
    const std::vector<std::vector<int>> levels = {
        {1, 1, 2}, {2, 2, 3, 3}, {3, 3, 3, 4, 4}, {4, 4, 4, 5, 5, 5}};
    const char* names[] = {"小李", "小刘", "小美", "小张"};
    for (int tier = 1; tier <= 4; ++tier) {
        const TierRules* r = RulesForTier(tier);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->stake, tier + 2);
        EXPECT_EQ(r->opponentLevels, levels[static_cast<size_t>(tier - 1)]);
        EXPECT_STREQ(r->opponent, names[tier - 1]);
        // The weights must add up to 100, because that is the total passed to WeightedPick with
        // them.
        float sum = 0;
        for (float w : r->forceWeights) sum += w;
        EXPECT_FLOAT_EQ(sum, 100);
    }
}

// The opponent's force is a weighted pick over its tier's weights: over many seeded picks each force's
// share matches its weight.
TEST(ContestRules, OpponentForceSharesFollowTheTierWeights) {
    eng::Context ctx;
    ctx.SeedRandom(7);
    // With 20000 picks the standard error of a share is at most about 0.35 points, so the 1.5
    // allowed below is over four times that.
    constexpr int kPicks = 20000;
    for (int tier = 1; tier <= 4; ++tier) {
        const TierRules* r = RulesForTier(tier);
        std::array<int, 3> counts{};
        for (int i = 0; i < kPicks; ++i) {
            float force = ForceOfIndex(WeightedPick(r->forceWeights, 100));
            // Forces 0, 7 and 14 go to slots 0, 1 and 2, the order of the weights.
            counts[force == 14 ? 2 : force == 7 ? 1 : 0]++;
        }
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(100.0 * counts[k] / kPicks, r->forceWeights[k], 1.5)
                << "tier " << tier << " force " << k;
    }
}

TEST(ContestRules, WeightedPickEdges) {
    eng::Context ctx;
    for (int i = 0; i < 200; ++i) {
        // An entry of weight 0 must never be picked, whether it stands before or after the one
        // that holds all the weight.
        EXPECT_EQ(WeightedPick({0, 100, 0}, 100), 1);
        EXPECT_TRUE(RollFlip(100));
        EXPECT_TRUE(RollFlip(130));  // a negative second weight: always flips
        EXPECT_FALSE(RollFlip(-5));
    }
}

// Whole numbers print without a decimal point, which the controller's test needs to match a logged
// line such as -478% exactly.
TEST(ContestRules, NumbersPrintAsTheLogShowsThem) {
    EXPECT_EQ(Num(36), "36");
    EXPECT_EQ(Num(0), "0");
    EXPECT_EQ(Num(15.5f), "15.5");
}
