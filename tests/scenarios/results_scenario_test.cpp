// A won level through the real executable with a fixed seed: the road of level index 0 run to the battle
// as the runner scenario runs it, the battle ended as won, the free card turned, the coins taken without
// the multiplier, and the way on; then a restart on the same save shows the new level and coins.
#include "scenario_run.h"

using nlohmann::json;

namespace {

const std::string kPanel = "Canvas/1/FinishSuccessPanel/";

std::string WinScript() {
    return std::string(kFirstRoadToBattle) +
           "state\n"  // 7: battle preparation, cards carried
           "result win\n"
           "wait 1.1\n"
           "state\n"  // 10: the panel up, the card overlay open
           "click " +
           kPanel + "RewardMask/RewardContent/CardItem1/Image\n" +
           "wait 0.6\n"
           "state\n"  // 13: the free card turned
           "click " +
           kPanel + "RewardMask/RewardContent/RewardCancel\n" +
           "wait 1\n"
           "state\n"  // 16: the wheel and the buttons usable
           "click " +
           kPanel + "Window/SkipBtn\n" +
           "wait 6\n"
           "state\n";  // 19: on to the next level
}

}  // namespace

TEST(ResultsScenario, AWonLevelTurnsTheFreeCardTakesTheCoinsAndTheSaveKeepsThem) {
    ScenarioRun run;
    run.Run(WinScript(), "--channel none --seed 5");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 19u) << run.stderrText;
    for (auto& a : run.answers) EXPECT_EQ(a["ok"], true) << a.dump();

    const json& battle = run.answers[6];
    ASSERT_EQ(battle["runner"]["gameState"], "BattleReadiness") << battle.dump();
    const json carried = battle["runner"]["curCards"];
    ASSERT_FALSE(carried.empty());
    const int coins = battle["player"]["coins"];

    const json& opened = run.answers[9]["successPanel"];
    EXPECT_EQ(opened["shown"], true);
    EXPECT_EQ(opened["earnNum"], 20);
    EXPECT_EQ(opened["overlay"], true);
    EXPECT_EQ(run.answers[9]["player"]["Lv"], 1);
    EXPECT_EQ(opened["skipBtn"]["interactable"], false);

    const json& turned = run.answers[12]["successPanel"]["cardItems"];
    ASSERT_EQ(turned.size(), 3u);
    EXPECT_EQ(turned[1]["received"], true);
    const int cardId = turned[1]["cardId"];
    EXPECT_NE(std::find(carried.begin(), carried.end(), cardId), carried.end()) << cardId;
    EXPECT_EQ(turned[0]["video"], true);
    EXPECT_EQ(run.answers[12]["successPanel"]["rewardCancel"]["interactable"], true);

    const json& wheel = run.answers[15]["successPanel"];
    EXPECT_EQ(wheel["overlay"], false);
    EXPECT_EQ(wheel["skipBtn"]["interactable"], true);
    EXPECT_EQ(wheel["claimBtn"]["interactable"], true);

    const json& next = run.answers[18];
    EXPECT_EQ(next["successPanel"]["shown"], false);
    EXPECT_EQ(next["scene"], "Game");
    EXPECT_EQ(next["runner"]["gameState"], "InitCompete");
    EXPECT_EQ(next["player"]["coins"], coins + 20);

    // The same save, a new run.
    ScenarioRun again;
    std::filesystem::copy(run.dataDir(), again.dataDir());
    again.Run("wait 6\nstate\nprefs\n", "--channel none");
    ASSERT_EQ(again.status, 0) << again.stderrText;
    const json& restarted = again.answers.at(1);
    EXPECT_EQ(restarted["player"]["Lv"], 1);
    EXPECT_EQ(restarted["player"]["coins"], coins + 20);
    const json cards = json::parse(again.answers.at(2)["prefs"]["CardDataList"].get<std::string>());
    EXPECT_EQ(cards["data"], json::parse("[{\"id\":" + std::to_string(cardId) + ",\"count\":1}]"));
}
