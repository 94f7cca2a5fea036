// A new player reaches the arcade through the real executable with a fixed seed: levels 1 and 2 won, the
// arcade loaded by the won level, the avatar walked to the main pile with the joystick, collect points
// picked up, the leave button pressed, and the runner back at the next level; a restart on the same save
// starts in the arcade (the arcade tutorial is still to do) with the same pile, and the way out still works.
#include <cmath>

#include "scripted_player.h"

using nlohmann::json;
using namespace flow;

namespace {

const std::string kSuccess = "Canvas/1/FinishSuccessPanel/";
const std::string kLeave = "click Canvas/1/ArcadeIdlePanel/PassLevelBtn\n";

// The level under way ended as won, the free card turned and the panel left by its skip button.
std::string WinLevel() {
    return "click Canvas/0/MenuPanel/StartBtn\nwait 1\nresult win\nwait 1.1\nclick " + kSuccess +
           "RewardMask/RewardContent/CardItem1/Image\nwait 0.6\nclick " + kSuccess +
           "RewardMask/RewardContent/RewardCancel\nwait 1\nclick " + kSuccess + "Window/SkipBtn\nwait 6\nstate\n";
}

// Steers the avatar onto the main pile with the joystick and stands there.
json WalkToPile(LivePlay& play) {
    const json pile = play.Then("state\n")["arcade"]["pileAt"];
    WalkTo(play, pile[0], pile[2]);
    return play.Then("wait 1\nstate\n");
}

TEST(ArcadeScenario, ANewPlayerReachesTheArcadeCarriesPointsAndGoesOnToTheNextLevel) {
    LivePlay play({"--channel", "none", "--seed", "5"});
    json first = play.Then("wait 6\n" + WinLevel());
    ASSERT_EQ(first["player"]["Lv"], 1) << first.dump();
    json arrived = play.Then(WinLevel());
    ASSERT_EQ(arrived["scene"], "ArcadeIdle") << arrived["panels"].dump();
    EXPECT_TRUE(Has(arrived["panels"], "ArcadeIdlePanel"));
    EXPECT_FALSE(Has(arrived["panels"], "TransitionPanel"));
    EXPECT_FALSE(Has(arrived["panels"], "CurrencyPanel")) << "the run's bar stays in the runner";
    const json& arcade = arrived["arcade"];
    EXPECT_EQ(arcade["pile"], 6) << "3 collect points for each won level";
    EXPECT_EQ(arcade["avatar"]["carried"], 0);
    EXPECT_EQ(arcade["leave"], true) << "a new player can always leave";
    EXPECT_EQ(arcade["stock"]["prop_Lv1"], 11);

    json loaded = WalkToPile(play);
    EXPECT_EQ(loaded["arcade"]["avatar"]["carried"], 3) << loaded["arcade"].dump();
    EXPECT_EQ(loaded["arcade"]["pile"], 3);

    json away = play.Then("joystick 0.3 -1\nwait 0.6\njoystick 0 0\nwait 0.3\nstate\n");
    EXPECT_EQ(away["arcade"]["avatar"]["carried"], 3) << "the stack rides along";
    json back = play.Then(kLeave + "wait 4\nstate\n");
    EXPECT_EQ(back["scene"], "Game");
    EXPECT_EQ(back["gameState"], "InitCompete");
    EXPECT_TRUE(Has(back["panels"], "MenuPanel"));
    EXPECT_EQ(back["player"]["Lv"], 2) << "the next level: number 3";
    EXPECT_EQ(back["arc"]["oriPointNum"], 6) << "the carried points went back on the pile";
    ASSERT_TRUE(play.End()) << play.game->Stderr();

    // The arcade tutorial is still to do at level index 2: the next launch opens the arcade directly.
    LivePlay again({"--channel", "none", "--seed", "5"}, play.folder.dataDir());
    json restarted = again.Then("wait 6\nstate\n");
    ASSERT_EQ(restarted["scene"], "ArcadeIdle");
    EXPECT_EQ(restarted["arcade"]["pile"], 6);
    EXPECT_EQ(restarted["arcade"]["leave"], true);
    EXPECT_FALSE(Has(restarted["panels"], "LoadingPanel"));
    json out = again.Then(kLeave + "wait 4\nstate\n");
    EXPECT_EQ(out["scene"], "Game");
    EXPECT_EQ(out["gameState"], "InitCompete");
    ASSERT_TRUE(again.End()) << again.game->Stderr();
}

}  // namespace
