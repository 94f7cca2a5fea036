/*
 * Runs the whole game, changes the player data directly, makes a view draw it, and reads the
 * result back from the node tree by path. The strip test folds five level nodes into one string,
 * so that a case is a single comparison. The coin panel test presses the reward button and
 * delivers the video's result by hand, which lets it look at the coins between the two.
 */
#include <gtest/gtest.h>

#include "../../support/game_run.h"
#include "data/data_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

using namespace cr;
using cr::test::GameRun;

namespace {

const std::string kStrip = "Canvas/2/EnvUI/LevelStrip/Level";

// One node as a short text: "-" hidden; else the shown number or "D" (diamond) or "B" (boss), then
// "*" when it shines and "^" when it carries the pin.
std::string NodeLook(GameRun& run, int k) {
    const std::string node = kStrip + std::to_string(k);
    if (!run.At(node)->activeSelf()) return "-";
    auto on = [&](const char* part) { return run.At(node + "/" + part)->activeSelf(); };
    std::string out;
    if (on("LevelText")) out += run.Text(node + "/LevelText");
    if (on("DiamondIcon")) out += "D";
    if (on("BossIcon")) {
        // The returned text holds just a B, so the boss's sprite and caption are checked here,
        // against the boss of the level set at that moment.
        out += "B";
        EXPECT_EQ(run.Get<eng::Image>(node + "/BossIcon")->sprite, "Icons/" + DataManager::GetCurBoss());
        EXPECT_EQ(run.Text(node + "/BossText"), "首领");
        EXPECT_TRUE(on("BossText"));
    }
    if (on("Shine")) out += "*";
    if (on("Pin")) out += "^";
    return out;
}

std::string Strip(GameRun& run) {
    std::string out;
    for (int k = 0; k < 5; ++k) out += (k ? " " : "") + NodeLook(run, k);
    return out;
}

}  // namespace

TEST(EnvUI, TheStripShowsTheGroupOfFiveEndingWithTheNextBossAndMarksTheCurrentLevel) {
    GameRun run;
    ASSERT_TRUE(run.Shown(ViewName::EnvUI));
    struct Case {
        int lv;
        const char* strip;
    };
    // Lv counts from 0 and the nodes from 1: Lv 6 is level 7, second in the group 6 to 10.
    for (Case c : {Case{0, "1*^ 2 3 D B"}, Case{3, "1 2 3 D*^ B"}, Case{4, "1 2 3 D B*^"},
                   Case{6, "6 7*^ 8 D B"}, Case{9998, "9996 9997 9998 D*^ B"},
                   // Past the last boss: four plain levels around the current one, no boss node.
                   Case{10000, "10000 10001*^ 10002 10003 -"}, Case{10006, "D 10005 10006 10007*^ -"}}) {
        SCOPED_TRACE(c.lv);
        DataManager::Instance().playerData.Lv = c.lv;
        // Lv was written straight into the data, so the view is shown again to redraw the strip.
        GameFacade::ShowView(ViewName::EnvUI);
        EXPECT_EQ(Strip(run), c.strip);
    }
}

TEST(GemPanel, CountsTheCoinsFollowsEveryChangeAndGrantsTheBonusOnlyInTheCallback) {
    GameRun run({}, R"({"Lv":4,"coins":50})");
    GameFacade::ShowView(ViewName::GemPanel);
    const std::string panel = "Canvas/2/GemPanel/";
    EXPECT_EQ(run.Text(panel + "CoinBar/CurrencyText"), "50");
    EXPECT_EQ(run.Text(panel + "RewardGemBtn/CoinRewardText"), "+220");
    for (const char* notice : {PNotice::UPDATE_PLAYER_INFO, PNotice::GAME_INIT_COMPETE}) {
        DataManager::Instance().UpdataCoins(1);
        GameFacade::Send(notice);
    }
    EXPECT_EQ(run.Text(panel + "CoinBar/CurrencyText"), "52");
    std::vector<int> obtained;
    static const int key = 0;
    EventManager::Instance().AddEventListener<std::string, int>(
        EventName::AchieveTask,
        Listener<std::string, int>::Bound(&run.ctx.root(), &key, [&](const std::string& task, int n) {
            // Other tasks may share this event; the filter keeps the coin gains, and one entry of
            // 220 proves a single report.
            if (task == EventName::ObtainCoins) obtained.push_back(n);
        }));
    run.Click(panel + "RewardGemBtn");
    EXPECT_EQ(run.host->CallCount("openVideo"), 1);
    // Opening the video pays nothing; the delivered result then makes 52 + 220 = 272.
    EXPECT_EQ(DataManager::GetCoins(), 52);
    run.host->Deliver("RewardSuccess");
    EXPECT_EQ(DataManager::GetCoins(), 272);
    EXPECT_EQ(run.Text(panel + "CoinBar/CurrencyText"), "272");
    EXPECT_EQ(obtained, std::vector<int>{220});
}
