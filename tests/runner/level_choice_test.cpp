/*
 * Checks how a level index picks its road layout and its card weights, and how those weights are
 * written to the log. Some indices have a fixed layout, while the rest draw one from the context's
 * random generator, so tests that need repeatable draws seed it first. Card weights are fixed up
 * to index 3 and then come from DataManager, using the player's upgrade level. The fixture gives
 * each test its own context and in-memory prefs before the data is loaded.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/data_manager.h"
#include "platform/core/core.h"
#include "platform/prefs/prefs.h"
#include "runner/level_choice.h"

using namespace cr;

namespace {

struct LevelChoice : testing::Test {
    eng::Context ctx;
    LevelChoice() {
        ctx.log().SetEcho(false);
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        DataManager::Load();
    }
};

}  // namespace

TEST_F(LevelChoice, FixedLayoutsByLevelIndex) {
    const std::pair<int, const char*> cases[] = {{0, "RoadType_1"},  {1, "RoadType_1"},  {2, "RoadType_1"},
                                                 {3, "RoadType_0"},  {8, "RoadType_0"},  {13, "RoadType_0"},
                                                 {18, "RoadType_0"}, {103, "RoadType_0"}};
    for (auto [lv, layout] : cases) EXPECT_EQ(RoadLayoutFor(lv), layout) << "level index " << lv;
}

TEST_F(LevelChoice, OtherLevelsDrawEachOfTheLastThreeLayoutsAlike) {
    ctx.random().Seed(42);
    std::map<std::string, int> seen;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) ++seen[RoadLayoutFor(4)];
    // This comes before the lookups below, because operator[] would add a missing layout with a
    // count of zero.
    ASSERT_EQ(seen.size(), 3u);
    for (const char* layout : {"RoadType_2", "RoadType_3", "RoadType_4"}) {
        // Even odds give 1000 draws each with a standard deviation of about 26, so a margin of 150
        // still catches uneven odds without depending on the seed.
        EXPECT_GT(seen[layout], kDraws / 3 - 150) << layout;
        EXPECT_LT(seen[layout], kDraws / 3 + 150) << layout;
    }
    // Level indices that are not fixed draw as well.
    for (int lv : {5, 6, 7, 9, 12, 14}) {
        std::string layout = RoadLayoutFor(lv);
        EXPECT_TRUE(layout == "RoadType_2" || layout == "RoadType_3" || layout == "RoadType_4")
            << lv << layout;
    }
}

TEST_F(LevelChoice, SameSeedSameLayouts) {
    std::vector<std::string> first, second;
    ctx.random().Seed(7);
    // Indices 4 to 23 mix fixed levels such as 8, 13 and 18 with drawn ones, so the sequences
    // match only if the fixed ones disturb the generator in the same way both times.
    for (int i = 0; i < 20; ++i) first.push_back(RoadLayoutFor(4 + i));
    ctx.random().Seed(7);
    for (int i = 0; i < 20; ++i) second.push_back(RoadLayoutFor(4 + i));
    EXPECT_EQ(first, second);
}

TEST_F(LevelChoice, CardWeightsOnlyLevelTwoUpToLevelIndexThreeThenTheRules) {
    const std::vector<float> fixed{0, 100, 0, 0, 0};
    for (int lv : {0, 1, 2, 3}) EXPECT_EQ(CardProbsForLevel(lv), fixed) << lv;
    auto& player = DataManager::Instance().GetPlayerData();
    // CardProbsForLevel takes no upgrade level and has to find it in the player data, while the
    // expected call below is handed the same 30 directly.
    player.buff2Lv = 30;
    for (int lv : {4, 8, 13, 18}) {
        player.Lv = lv;
        EXPECT_EQ(CardProbsForLevel(lv), DataManager::CardProbsFor(lv, 30)) << lv;
        EXPECT_NE(CardProbsForLevel(lv), fixed) << lv;
    }
}

TEST_F(LevelChoice, LogLineListsEveryWeightWithPercent) {
    // Whole weights print without decimals and 12.5 keeps its fraction, with nothing between the
    // entries but the percent sign.
    EXPECT_EQ(CardProbsLogLine({0, 100, 0, 0, 0}), "当前卡片几率：0%100%0%0%0%");
    EXPECT_EQ(CardProbsLogLine({12.5f, 40, 30, 15, 2.5f}), "当前卡片几率：12.5%40%30%15%2.5%");
}
