/*
 * Exercises the "set" command that InstallGuideDriver lays over one registered earlier. Targets
 * beginning with "guide." change the running GuideManager and the stored preferences together, and
 * other targets go on to the earlier handler. The test calls the command directly with split
 * arguments, then reads the manager, the store and the driver's state fields.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "guide_test_util.h"
#include "platform/app/driver_extensions.h"
#include "platform/prefs/prefs.h"
#include "services/guide/guide_driver.h"

using namespace cr;
using eng::PlayerPrefs;

TEST(GuideDriver, SetsFlagsAndStoresTheirKeysAndLeavesOtherTargetsToTheEarlierHandler) {
    eng::Context ctx;
    GuideManager* g = test::StartGuide(ctx, "Game");
    auto& driver = ctx.Service<eng::DriverExtensions>();
    std::vector<std::string> forwarded;
    // Has to be registered before the install, or there is no earlier handler to forward to.
    driver.RegisterCommand(
        "set", [&](const std::vector<std::string>& args, nlohmann::ordered_json&) { forwarded = args; });
    InstallGuideDriver(ctx);
    const auto* set = driver.FindCommand("set");
    ASSERT_TRUE(set);
    auto run = [&](std::vector<std::string> args) {
        nlohmann::ordered_json answer;
        (*set)(args, answer);
        return answer;
    };

    auto answer = run({"guide.guide_Arc1", "0"});
    EXPECT_FALSE(g->guide_Arc1);
    EXPECT_EQ(PlayerPrefs::GetInt("GuideArc1", 1), 0);
    EXPECT_EQ(answer["guide"]["guide_Arc1"], false);

    // The same flag goes by its short name here and by its stored key below; clearing it first
    // makes the second call a visible change.
    run({"guide.Game", "0"});
    run({"guide.GuideGame", "1"});
    EXPECT_TRUE(g->guide_Game);
    EXPECT_EQ(PlayerPrefs::GetInt("GuideGame", 0), 1);

    run({"guide.Upgrade", "1"});
    EXPECT_TRUE(g->guide_Upgrade);
    run({"guide.index", "2"});
    EXPECT_EQ(GuideManager::GuideIndex(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("GuideIndex", 0), 2);

    // In order: an unknown flag, a number out of range, no number, a missing value, and trailing
    // characters.
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{{"guide.Arc9", "0"},
                                                                              {"guide.Arc2", "2"},
                                                                              {"guide.Arc2", "x"},
                                                                              {"guide.Arc2"},
                                                                              {"guide.Arc2", "1x"}}) {
        EXPECT_THROW(run(bad), eng::DriverError) << bad[0];
    }
    EXPECT_TRUE(g->guide_Arc2);

    run({"data.Lv", "3"});
    EXPECT_EQ(forwarded, (std::vector<std::string>{"data.Lv", "3"}));

    nlohmann::ordered_json state;
    for (const auto& field : driver.stateFields()) field(state);
    EXPECT_EQ(state["guide"]["guideIndex"], 2);
    EXPECT_EQ(state["guide"]["guide_Upgrade"], true);
}
