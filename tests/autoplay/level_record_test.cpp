// What the bot reports: the progress line and the summary's totals.
#include "autoplay/level_record.h"

#include <gtest/gtest.h>

namespace cr::autoplay {
namespace {

TEST(LevelRecord, ProgressLineNamesLevelResultCoinsKeysAndTime) {
    LevelRecord r{3, 4, "win", 30, 1, 41.25, true, true, 1};
    // 41.25 is exact in binary, so one decimal is a true tie and the expected 41.2 needs rounding
    // to even; rounding halves up would print 41.3.
    EXPECT_EQ(ProgressLine(r), "level 3 (index 4): win, coins +30, keys +1, 41.2 s, boss, chest, revived 1x");
    // Unset flags and zero revives drop their words from the line, while zero coins and keys are
    // still printed.
    LevelRecord plain{1, 0, "fail", 0, 0, 20, false, false, 0};
    EXPECT_EQ(ProgressLine(plain), "level 1 (index 0): fail, coins +0, keys +0, 20.0 s");
}

TEST(LevelRecord, SummaryListsEveryLevelAndAddsThemUp) {
    // Levels 2 and 3 share index 1, a fail followed by a win, and must stay separate entries. The
    // totals are 20+0+30 = 50 coins, 1+2+0 = 3 keys and 30+25.5+35 = 90.5 seconds.
    std::vector<LevelRecord> levels{{1, 0, "win", 20, 1, 30, false, false, 0},
                                    {2, 1, "fail", 0, 2, 25.5, false, false, 1},
                                    {3, 1, "win", 30, 0, 35, false, true, 0}};
    auto s = Summary(levels, 9, {}, "");
    ASSERT_EQ(s["levels"].size(), 3u);
    EXPECT_EQ(s["levels"][1]["index"], 1);
    EXPECT_EQ(s["levels"][1]["result"], "fail");
    EXPECT_EQ(s["levels"][2]["chest"], true);
    EXPECT_EQ(s["totals"]["levels"], 3);
    EXPECT_EQ(s["totals"]["wins"], 2);
    EXPECT_EQ(s["totals"]["fails"], 1);
    EXPECT_EQ(s["totals"]["coins"], 50);
    EXPECT_EQ(s["totals"]["keys"], 3);
    EXPECT_EQ(s["totals"]["chests"], 1);
    EXPECT_DOUBLE_EQ(s["totals"]["seconds"].get<double>(), 90.5);
    EXPECT_FALSE(s.contains("fault"));
    EXPECT_EQ(Summary(levels, 9, {"oops"}, "stuck")["fault"], "stuck");
}

}  // namespace
}  // namespace cr::autoplay
