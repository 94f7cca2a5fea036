/*
 * Checks the price formula and the per-upgrade level limits on plain data, with no game running.
 */
#include "collection/roster/upgrade_rules.h"

#include <gtest/gtest.h>

using namespace cr;

TEST(UpgradeRules, TheNextLevelCostsTenCoinsMorePerLevel) {
    struct Case {
        int level, price;
    };
    // Ten times level + 1, so level 197 costs 10 * 198 = 1980.
    for (Case c : {Case{0, 10}, Case{1, 20}, Case{5, 60}, Case{197, 1980}})
        EXPECT_EQ(upgrades::Price(c.level), c.price) << c.level;
}

TEST(UpgradeRules, EachUpgradeReadsItsOwnFieldAndStopsAtItsHighestLevel) {
    PlayerDataModel p;
    // The second upgrade starts at its limit of 200, the third one step below its limit of 198.
    p.buff1Lv = 7, p.buff2Lv = 200, p.buff3Lv = 197;
    EXPECT_EQ(upgrades::Level(p, 1), 7);
    EXPECT_EQ(upgrades::Level(p, 2), 200);
    EXPECT_EQ(upgrades::Level(p, 3), 197);
    EXPECT_TRUE(upgrades::CanRise(p, 1));
    EXPECT_FALSE(upgrades::CanRise(p, 2));
    EXPECT_TRUE(upgrades::CanRise(p, 3));
    // Level returns a reference, so this writes buff3Lv itself and brings it to its limit.
    upgrades::Level(p, 3) += 1;
    EXPECT_EQ(p.buff3Lv, 198);
    EXPECT_FALSE(upgrades::CanRise(p, 3));
    p.buff2Lv = 199;
    EXPECT_TRUE(upgrades::CanRise(p, 2));
    p.buff1Lv = 100000;
    EXPECT_TRUE(upgrades::CanRise(p, 1));  // the money upgrade has no highest level of its own
    p.buff1Lv = PlayerDataModel::kMaxLevel;
    EXPECT_FALSE(upgrades::CanRise(p, 1)) << "but stops at the highest a save holds";
}
