// The main menu through the real executable: the rewarded video answered by the driver, then the start.
#include "scenario_run.h"

using nlohmann::json;

namespace {

// The whole text of a log line has to match, so a line that merely contains the text is not found.
// A log without lines gives false.
bool Logged(const json& logAnswer, const std::string& text) {
    for (auto& l : logAnswer["lines"])
        if (l["text"] == text) return true;
    return false;
}

// The newline at the end makes each of these constants one complete command, so they can be joined
// to other script text directly.
const char* kReward = "click Canvas/0/MenuPanel/RewardBtn\n";
const char* kStart = "click Canvas/0/MenuPanel/StartBtn\n";

}  // namespace

TEST(MenuScenario, TheVideoRewardComesOnlyWhenGrantedAndTheStartButtonRunsTheLevel) {
    ScenarioRun run;
    // Each command gives one answer, counted from 0, and the numbers beside the script are those
    // indexes. A command added in the middle shifts every later index used below.
    run.Run(std::string("wait 3\n"
                        "state\n"           // 1: the menu waits
                        "video grant\n") +  // 2: nothing pending
                kReward +                   // 3
                "state\n"                   // 4: pending
                + kStart +                  // 5: the overlay takes the press
                "state\n"                   // 6
                "video cancel\n"            // 7
                "state\n"                   // 8: no coins
                + kReward +                 // 9
                "wait 0.5\n"
                "video grant\n"   // 11
                "state\n"         // 12: the reward
                "video cancel\n"  // 13: nothing pending any more
                + kStart +        // 14
                "state\n"         // 15
                "log\n",          // 16
            "--channel none --video-seconds 30 --seed 7");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // Checked before anything is indexed, since the expectations below read fixed positions up to
    // 16.
    ASSERT_EQ(run.answers.size(), 17u) << run.stderrText;
    const auto& a = run.answers;
    EXPECT_EQ(a[1]["gameState"], "InitCompete");
    EXPECT_TRUE(Has(a[1]["panels"], "MenuPanel")) << a[1].dump();
    EXPECT_TRUE(Has(a[1]["panels"], "EnvUI"));
    EXPECT_EQ(a[1]["video"]["pending"], false);
    // A grant with no video pending is refused, yet the run goes on and still ends with status 0.
    EXPECT_EQ(a[2]["ok"], false);
    EXPECT_EQ(a[4]["video"]["pending"], true);
    // No wait stands between the click and this state, so nearly all of the 30 seconds must be
    // left.
    EXPECT_GT(a[4]["video"]["secondsLeft"].get<double>(), 29.0);
    // The click itself is answered as done although the button never gets it; only the unchanged
    // game state in the next answer shows that.
    EXPECT_EQ(a[5]["ok"], true);
    EXPECT_EQ(a[6]["gameState"], "InitCompete") << "the start button under the video took the press";
    EXPECT_EQ(a[7]["video"], "cancelled");
    EXPECT_EQ(a[8]["video"]["pending"], false);
    EXPECT_EQ(a[8]["player"]["coins"], 0);
    EXPECT_EQ(a[11]["video"], "granted");
    // The cancelled video left 0 coins, so the 200 come from the second, granted one alone.
    EXPECT_EQ(a[12]["player"]["coins"], 200);
    EXPECT_EQ(a[13]["ok"], false);
    EXPECT_EQ(a[15]["gameState"], "Running");
    EXPECT_TRUE(Has(a[15]["panels"], "CurrencyPanel"));
    EXPECT_FALSE(Has(a[15]["panels"], "MenuPanel"));
    EXPECT_TRUE(Logged(a[16], "点击开始游戏"));
    EXPECT_TRUE(Logged(a[16], "Host video closed without reward"));
}

TEST(MenuScenario, AVideoLeftToRunOutGrantsTheRewardAndAnInstantOneGrantsAtOnce) {
    struct Case {
        const char* seconds;
        const char* wait;
    };
    // The 1.5 second video needs a wait of 1.6 to pass its end. The one of 0 seconds has no wait
    // command, so its run gives five answers instead of six.
    for (Case c : {Case{"1.5", "wait 1.6\n"}, Case{"0", ""}}) {
        SCOPED_TRACE(c.seconds);
        ScenarioRun run;
        run.Run(std::string("wait 3\n") + kReward + "state\n" + c.wait + "state\nprefs\n",
                std::string("--channel none --video-seconds ") + c.seconds);
        ASSERT_EQ(run.status, 0) << run.stderrText;
        const auto& a = run.answers;
        ASSERT_GE(a.size(), 4u);
        // This state directly follows the click: the timed video is still running with 0 coins,
        // while the instant one has already paid 200.
        EXPECT_EQ(a[2]["player"]["coins"], std::string(c.seconds) == "0" ? 200 : 0);
        // Counted from the end, because the optional wait moves the last state from index 3 to 4.
        EXPECT_EQ(a[a.size() - 2]["player"]["coins"], 200);
        EXPECT_EQ(a[a.size() - 2]["video"]["pending"], false);
        // Saved at once.
        auto saved = json::parse(a.back()["prefs"]["PlayerData"].get<std::string>(), nullptr, false);
        EXPECT_EQ(saved.value("coins", -1), 200);
    }
}

TEST(MenuScenario, TheOverlaysCloseButtonEndsTheVideoWithoutReward) {
    ScenarioRun run;
    run.Run(std::string("wait 3\n") + kReward + "tree Canvas/9/VideoOverlay/Countdown/Seconds\n" +
                "click Canvas/9/VideoOverlay/CloseBtn\nstate\ntree Canvas/9/VideoOverlay\n",
            "--channel none --video-seconds 8");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const auto& a = run.answers;
    ASSERT_EQ(a.size(), 6u);
    for (auto& answer : a) EXPECT_EQ(answer["ok"], true) << answer.dump();
    // The quotes are part of the search, so an 8 inside a longer text or number does not match. No
    // time was waited, so the countdown still shows its full length.
    EXPECT_EQ(a[2]["tree"][0]["components"].dump().find("\"8\"") != std::string::npos, true) << a[2].dump();
    EXPECT_EQ(a[4]["video"]["pending"], false);
    EXPECT_EQ(a[4]["player"]["coins"], 0);
    EXPECT_EQ(a[5]["tree"][0]["active"], false) << "the overlay is hidden again";
}
