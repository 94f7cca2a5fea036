// The chest ceremony through the real executable: keys set as a tester would, the chest opened and the
// reward claimed with clicks on the overlay, and the reward card still in the collection after a restart
// on the same save.
#include "scenario_run.h"

using nlohmann::json;

namespace {

const char* kChestPanel = "Canvas/0/ChestPanel/";

std::string CeremonyScript() {
    return std::string(
               "wait 3\n"  // the first level is built
               "set player.keys 4\n"
               "chest\n"
               "chest\n"  // 4: refused, one ceremony at a time
               "wait 2\n"
               "state\n"  // 6: the chest waits for the tap
               "click ") +
           kChestPanel +
           "TapToUnLock\n"
           "wait 3.5\n"
           "state\n"  // 9: the reward on display, the claim offered
           "click " +
           kChestPanel +
           "Claim\n"
           "wait 2\n"
           "state\n"  // 12: the offer of one more chest
           "click " +
           kChestPanel +
           "OneMoreBtns/Face/NoThanks\n"
           "wait 1.5\n"
           "state\n";  // 15: left; the next level is under way
}

int StoredCount(const json& prefs, int id) {
    auto cards = json::parse(prefs["prefs"]["CardDataList"].get<std::string>());
    for (auto& c : cards["data"])
        if (c["id"] == id) return c["count"];
    return 0;
}

}  // namespace

TEST(ChestScenario, OpenTheChestWithClicksAndFindTheCardAfterARestart) {
    ScenarioRun run;
    run.Run(CeremonyScript(), "--channel none --seed 3");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 15u) << run.stderrText;
    for (size_t i = 0; i < run.answers.size(); ++i)
        EXPECT_EQ(run.answers[i]["ok"], i != 3) << run.answers[i].dump();
    EXPECT_EQ(run.answers[2]["started"], true);
    EXPECT_EQ(run.answers[3]["error"], "a chest ceremony is under way");

    const json& waiting = run.answers[5]["chest"];
    EXPECT_EQ(waiting["animatorState"], "ChestAnim");
    EXPECT_EQ(waiting["speed"], 0.0);
    EXPECT_EQ(waiting["buttons"]["tapToUnLock"], std::string(kChestPanel) + "TapToUnLock");

    const json& shown = run.answers[8];
    EXPECT_EQ(shown["player"]["keys"], 0);
    EXPECT_EQ(shown["player"]["chestOpenNum"], 1);
    const int reward = shown["chest"]["rewardId"];
    EXPECT_EQ(shown["chest"]["rewardLevel"], 3);
    EXPECT_EQ(shown["chest"]["cardShown"], true);
    EXPECT_TRUE(shown["chest"]["buttons"].contains("claim"));

    const json& offer = run.answers[11]["chest"];
    EXPECT_EQ(offer["animatorState"], "ChestTrans");
    EXPECT_TRUE(offer["buttons"].contains("oneMoreChest"));
    EXPECT_TRUE(offer["buttons"].contains("noThanks"));

    const json& left = run.answers[14];
    EXPECT_EQ(left["chest"]["callbackRuns"], 1);
    EXPECT_EQ(left["chest"]["running"], false);

    run.Run("wait 0.5\nprefs\nstate\n", "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(StoredCount(run.answers[1], reward), 1) << run.answers[1].dump();
    EXPECT_EQ(run.answers[2]["player"]["keys"], 0);
    EXPECT_EQ(run.answers[2]["player"]["chestOpenNum"], 1);
}

namespace {

// The road of level index 0 with seed 5 run to the battle and won (as the results scenario does), with
// four keys held when the coins are taken.
std::string WonLevelScript() {
    const std::string panel = "Canvas/1/FinishSuccessPanel/";
    return std::string(kFirstRoadToBattle) +
           "result win\n"
           "wait 1.1\n"
           "click " +
           panel + "RewardMask/RewardContent/CardItem1/Image\n" + "wait 0.6\n" + "click " + panel +
           "RewardMask/RewardContent/RewardCancel\n" +
           "wait 1\n"
           "set player.keys 4\n"
           "click " +
           panel + "Window/SkipBtn\n" +
           "wait 6\n"
           "state\n"  // 16: the chest waits
           "click " +
           kChestPanel + "TapToUnLock\n" + "wait 3.5\n" + "click " + kChestPanel + "Claim\n" + "wait 2\n" +
           "click " + kChestPanel + "OneMoreBtns/Face/NoThanks\n" +
           "wait 6\n"
           "state\n";  // 23: the next level waits at the menu
}

}  // namespace

TEST(ChestScenario, AWonLevelWithFourKeysOpensTheChestThenGoesOnToTheNextLevel) {
    ScenarioRun run;
    run.Run(WonLevelScript(), "--channel none --seed 5");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 23u) << run.stderrText;
    for (auto& a : run.answers) EXPECT_EQ(a["ok"], true) << a.dump();

    const json& waiting = run.answers[15];
    EXPECT_EQ(waiting["panels"], json::array({"ChestPanel"})) << "the success panel stayed up over the chest";
    EXPECT_EQ(waiting["chest"]["running"], true);
    EXPECT_EQ(waiting["runner"]["camera"], "CMChest");

    const json& next = run.answers[22];
    EXPECT_EQ(next["runner"]["gameState"], "InitCompete");
    EXPECT_EQ(next["player"]["Lv"], 1);
    EXPECT_EQ(next["player"]["keys"], 0);
    EXPECT_EQ(next["player"]["chestOpenNum"], 1);
    EXPECT_EQ(next["chest"]["shown"], false) << "the next level shows the old chest area";
    for (auto& panel : next["panels"]) EXPECT_NE(panel, "ChestPanel");
}
