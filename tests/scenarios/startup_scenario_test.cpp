/*
 * Drives the built game through ScenarioRun, one process for each Run, and checks its JSON answers
 * by position. A command line gives one answer, while comments and blank lines give none, so
 * adding or removing a command shifts the indices checked below it. Runs on one ScenarioRun share
 * a data folder and therefore a save; separate objects start from empty folders.
 */
#include "scenario_run.h"

using nlohmann::json;

TEST(Scenario, NoticeChannelThenLoadingPanelThenRunner) {
    ScenarioRun run;
    run.Run(
        "state\n"
        "wait 3.1\n"
        "state\n"
        "find LoadingPanel\n"
        "tree Canvas/9/LoadingPanel/Gems\n"
        "wait 2.5\n"
        "state\n"
        "log\n"
        "prefs\n",
        "--channel xiaomi");
    // Fatal checks, because the lines below index into the answers and a run that stopped early
    // would leave too few.
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 9u) << run.stderrText;
    for (auto& a : run.answers) EXPECT_EQ(a["ok"], true) << a.dump();
    EXPECT_EQ(run.answers[0]["scene"], "health");
    EXPECT_EQ(run.answers[2]["scene"], "Game");
    // Answer 2 is the state after 3.1 seconds and answer 6 the one after 5.6, since each wait
    // takes an index too.
    EXPECT_TRUE(Has(run.answers[2]["panels"], "LoadingPanel")) << run.answers[2].dump();
    EXPECT_EQ(run.answers[3]["paths"][0], "Canvas/9/LoadingPanel");
    EXPECT_EQ(run.answers[4]["tree"][0]["children"].size(), 5u);
    EXPECT_EQ(run.answers[6]["gameState"], "InitCompete");
    EXPECT_FALSE(Has(run.answers[6]["panels"], "LoadingPanel"));
    bool initLine = false;
    for (auto& l : run.answers[7]["lines"]) initLine |= l["text"] == "初始化游戏";
    EXPECT_TRUE(initLine);
    EXPECT_EQ(run.answers[8]["prefs"]["lang"], "zh");
}

TEST(Scenario, OverseasSkipsTheNoticeAndSavesOnExit) {
    ScenarioRun run;
    run.Run("wait 0.1\nstate\nwait 2.5\nquit\nstate\n", "--channel overseas");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 4u);  // quit answers, and nothing runs after it
    EXPECT_EQ(run.answers[1]["scene"], "Game");
    EXPECT_FALSE(run.answers[3].contains("scene"));
    // A second run over the same save reads what the first one stored at its end.
    run.Run("prefs\n", "--channel overseas");
    EXPECT_EQ(run.answers[0]["prefs"]["lang"], "en");
    // PlayerData is a JSON text stored inside a JSON string, so it needs a second parse. The
    // default of -1 tells a missing Lv from a stored 0.
    auto saved = json::parse(run.answers[0]["prefs"]["PlayerData"].get<std::string>(), nullptr, false);
    EXPECT_EQ(saved.value("Lv", -1), 0);
}

TEST(Scenario, EveryCommandAnswersOneLineAndBadOnesDoNotStopTheRun) {
    ScenarioRun run;
    run.Run(
        "# a comment, no answer\n"
        "\n"
        "bogus command\n"
        "wait\n"
        "wait abc\n"
        "wait -1\n"
        "frames 2.5\n"
        "click Nowhere/At/All\n"
        "pointer sideways 1 2\n"
        "tree Missing\n"
        "joystick 1 0\n"
        "screenshot a.png\n"
        "drag 1 2 3\n"
        "click \"unclosed\n"
        "frames 3\n"
        "pointer down 540 960\n"
        "pointer up 540 960\n"
        "find Canvas\n"
        "log\n",
        "--channel none --seed 7");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // Nineteen lines less the comment and the blank one: twelve bad commands at 0 to 11, then five
    // good ones at 12 to 16.
    ASSERT_EQ(run.answers.size(), 17u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(run.answers[i]["ok"], false) << i << " " << run.answers[i].dump();
        EXPECT_TRUE(run.answers[i]["error"].is_string());
    }
    for (size_t i = 12; i < 17; ++i) EXPECT_EQ(run.answers[i]["ok"], true) << run.answers[i].dump();
}

TEST(Scenario, SameSeedAndScriptGiveTheSameRun) {
    const std::string script = "wait 2.5\nstate\nmissions\nwait 1\nstate\n";
    // Three folders, so no run starts from a save another one left.
    ScenarioRun a, b, c;
    a.Run(script, "--channel none --seed 42");
    b.Run(script, "--channel none --seed 42");
    c.Run(script, "--channel none --seed 43");
    ASSERT_EQ(a.answers.size(), 5u);
    EXPECT_EQ(a.answers, b.answers);
    // The first start draws the player's missions, so another seed shows in the answers.
    EXPECT_NE(a.answers[2], c.answers[2]);
}
