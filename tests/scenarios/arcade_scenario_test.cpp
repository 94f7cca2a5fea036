// The arcade through the real executable with a fixed seed: a new player's first visit led by its
// tutorial, a band bought and fed by a player past the tutorials, and the fourth visit's tutorial, each
// played with the joystick and the sub-panels' buttons, and their records kept across a restart.
#include <string>
#include <vector>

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
           "RewardMask/RewardContent/RewardCancel\nwait 1\nclick " + kSuccess +
           "Window/SkipBtn\nwait 6\nstate\n";
}

// Steers the avatar onto the main pile with the joystick and stands there.
json WalkToPile(LivePlay& play) {
    const json pile = play.Then("state\n")["arcade"]["pileAt"];
    WalkTo(play, pile[0], pile[2]);
    return play.Then("wait 1\nstate\n");
}

// Plays the first visit's tutorial as a player does: reads the hint card, walks where the line points and,
// in each sub-panel it leads into, presses what the hands show: the ten-draw and its cards taken at the card
// draw, a sale at the truck, whose sub-panel then closes. Answers the marks the line pointed at, in order.
std::vector<std::string> FollowTheFirstTutorial(LivePlay& play) {
    const std::string panel = "Canvas/1/ArcadeIdlePanel/";
    json s = play.Then("click " + panel + "TotPanel/Card/ConfirmBtn\nwait 0.5\nstate\n");
    std::vector<std::string> visited;
    for (int i = 0; i < 16 && s["arcade"]["guide"]["sequence"] == 1; ++i) {
        const json& guide = s["arcade"]["guide"];
        if (!guide["target"].is_string()) break;
        const std::string target = guide["target"];
        if (visited.empty() || visited.back() != target) visited.push_back(target);
        const json at = guide["targetAt"];
        if (target == "TruckSell") {
            // The truck stands between the yard and its sell mat: round it on the coin pile's side.
            const json coin = s["arcade"]["truck"]["coinZone"]["at"];
            WalkTo(play, 1.6, s["arcade"]["avatar"]["position"][2]);
            WalkTo(play, 1.6, coin[2]);
            WalkTo(play, coin[0], coin[2]);
        } else {
            WalkTo(play, at[0], at[2]);
        }
        s = play.Then("wait 1.5\nstate\n");
        // The hint card comes again after the first product: read and put away, as it covers the panel.
        if (s["arcade"]["hintCard"].get<bool>())
            s = play.Then("click " + panel + "TotPanel/Card/ConfirmBtn\nwait 0.5\nstate\n");
        if (s["arcade"]["subPanel"] == "cardDraw") {
            // The tutorial's information card comes first: read and put away.
            if (s["arcade"]["cardDraw"]["infoClose"]["shown"].get<bool>())
                s = play.Then("click " + s["arcade"]["cardDraw"]["infoClose"]["path"].get<std::string>() +
                              "\nwait 0.5\nstate\n");
            s = play.Then("click " + s["arcade"]["cardDraw"]["ten"]["path"].get<std::string>() +
                          "\nwait 6\nstate\n");
            EXPECT_TRUE(s["arcade"]["cardDraw"]["rewardsShown"].get<bool>())
                << s["arcade"]["cardDraw"].dump();
            s = play.Then("click " + s["arcade"]["cardDraw"]["collect"]["path"].get<std::string>() +
                          "\nwait 1\nclick " + s["arcade"]["cardDraw"]["close"]["path"].get<std::string>() +
                          "\nwait 1\nstate\n");
        } else if (s["arcade"]["subPanel"] == "sell") {
            s = play.Then("click " + s["arcade"]["truck"]["sellItems"][0]["sell"]["path"].get<std::string>() +
                          "\nwait 1\nclick " + panel + "SellPanel/Content/CloseBtn\nwait 1\nstate\n");
        }
    }
    return visited;
}

// A new player reaches the arcade after level 2 and is led through its first tutorial: the card band
// bought, collect points carried into it, a product collected, ten cards drawn and a sale made. Only then
// does the way out show, and it starts the next level; a restart on that save opens the arcade again,
// led to the contest spot by the second tutorial.
TEST(ArcadeScenario, ANewPlayerIsLedThroughTheFirstVisitAndGoesOnToTheNextLevel) {
    LivePlay play({"--channel", "none", "--seed", "5"});
    json first = play.Then("wait 6\n" + WinLevel());
    ASSERT_EQ(first["player"]["Lv"], 1) << first.dump();
    json arrived = play.Then(WinLevel());
    ASSERT_EQ(arrived["scene"], "ArcadeIdle") << arrived["panels"].dump();
    EXPECT_TRUE(Has(arrived["panels"], "ArcadeIdlePanel"));
    EXPECT_FALSE(Has(arrived["panels"], "CurrencyPanel")) << "the run's bar stays in the runner";
    const json& arcade = arrived["arcade"];
    EXPECT_EQ(arcade["pile"], 6) << "3 collect points for each won level";
    EXPECT_EQ(arcade["leave"], false) << "the tutorial leads first";
    EXPECT_EQ(arcade["guide"]["sequence"], 1);
    EXPECT_EQ(arcade["guide"]["leading"], true);
    EXPECT_EQ(arcade["guide"]["target"], "CardBandPayIn");

    const std::vector<std::string> visited = FollowTheFirstTutorial(play);
    const std::vector<std::string> expected{"CardBandPayIn",  "MainPile",     "CardBandInput",
                                            "CardBandOutput", "CardDrawSpot", "TruckSell"};
    EXPECT_EQ(visited, expected);
    json done = play.Then("state\n");
    EXPECT_EQ(done["guide"]["guide_Arc1"], false) << done["arcade"].dump();
    EXPECT_EQ(done["arcade"]["leave"], true) << "the sale's close shows the way out";
    EXPECT_EQ(done["arcade"]["hintCard"], false);
    EXPECT_EQ(done["arcade"]["guide"]["line"], false);

    json back = play.Then(kLeave + "wait 4\nstate\n");
    EXPECT_EQ(back["scene"], "Game") << back["panels"].dump();
    EXPECT_EQ(back["gameState"], "InitCompete");
    EXPECT_TRUE(Has(back["panels"], "MenuPanel"));
    EXPECT_EQ(back["player"]["Lv"], 2) << "the next level: number 3";
    ASSERT_TRUE(play.End()) << play.game->Stderr();

    // The contest tutorial is still to do at level index 2: the next launch opens the arcade directly.
    LivePlay again({"--channel", "none", "--seed", "5"}, play.folder.dataDir());
    json restarted = again.Then("wait 6\nstate\n");
    ASSERT_EQ(restarted["scene"], "ArcadeIdle");
    EXPECT_FALSE(Has(restarted["panels"], "LoadingPanel"));
    EXPECT_EQ(restarted["arcade"]["guide"]["sequence"], 2);
    EXPECT_EQ(restarted["arcade"]["guide"]["target"], "ContestSpot");
    EXPECT_EQ(restarted["arcade"]["leave"], false);
    ASSERT_TRUE(again.End()) << again.game->Stderr();
}

}  // namespace

namespace {

int Stock1(const json& s) {
    return s["arcade"]["stock"]["prop_Lv1"];
}

// Steps off a zone onto the open lawn below it and lets `seconds` pass.
std::string StepDown(double seconds) {
    return "joystick 0 -1\nwait 0.4\njoystick 0 0\nwait " + std::to_string(seconds) + "\nstate\n";
}

// The card band bought with the player's coins, fed with collect points carried from the main pile and a
// product collected into the stock, all with the joystick; what is left on its pile is there again after the
// leave button and a return, and after the game is closed in the middle of a visit and started again.
TEST(ArcadeScenario, ACardBandIsBoughtFedAndCollectedAndItsPileOutlastsTheVisitAndARestart) {
    LivePlay play({"--channel", "none", "--seed", "5"});
    json s = play.Then(
        "wait 6\nset guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\nset "
        "guide.guide_Arc4 0\n"
        "set player.coins 10\nset arc.oriPointNum 5\ntransition ArcadeIdle\nwait 2\nstate\n");
    ASSERT_EQ(s["scene"], "ArcadeIdle") << s.dump();
    const json card = s["arcade"]["bands"]["card"];
    EXPECT_EQ(card["state"], "locked");
    EXPECT_EQ(card["price"], 3);
    EXPECT_EQ(s["arcade"]["bands"]["monster"]["shown"], false);

    WalkTo(play, card["payAt"][0], card["payAt"][2]);
    s = play.Then("wait 1.2\nstate\n");
    EXPECT_EQ(s["arcade"]["bands"]["card"]["state"], "idle") << s["arcade"].dump();
    EXPECT_EQ(s["arcade"]["coins"], 7) << "three coins, one a tick";
    EXPECT_EQ(s["arcade"]["bands"]["monster"]["shown"], true);
    EXPECT_EQ(s["arcade"]["bands"]["monster"]["price"], 4);

    s = WalkToPile(play);
    EXPECT_EQ(s["arcade"]["avatar"]["carried"], 3);
    WalkTo(play, card["inputAt"][0], card["inputAt"][2], 0.3);
    s = play.Then("wait 1.2\nstate\n");
    EXPECT_EQ(s["arcade"]["avatar"]["carried"], 0) << "all three dropped into the band";
    s = play.Then(StepDown(2));
    EXPECT_EQ(s["arcade"]["bands"]["card"]["state"], "working");
    s = play.Then("wait 17\nstate\n");
    EXPECT_EQ(s["arcade"]["bands"]["card"]["output"], 3) << "one product for each collect point";
    EXPECT_EQ(s["arcade"]["bands"]["card"]["input"], 0);
    EXPECT_EQ(s["arcade"]["bands"]["card"]["state"], "idle");

    const int stock = Stock1(s);
    WalkTo(play, card["outputAt"][0], card["outputAt"][2], 0.5);
    s = play.Then(StepDown(1));
    const int collected = Stock1(s) - stock;
    const int left = s["arcade"]["bands"]["card"]["output"];
    EXPECT_GE(collected, 1) << "a product collected into the stock";
    EXPECT_EQ(collected + left, 3);

    s = play.Then("click Canvas/1/ArcadeIdlePanel/PassLevelBtn\nwait 4\nstate\n");
    ASSERT_EQ(s["scene"], "Game");
    EXPECT_EQ(s["arc"]["cardBandProductNum"], left);
    s = play.Then("transition ArcadeIdle\nwait 2\nstate\n");
    EXPECT_EQ(s["arcade"]["bands"]["card"]["output"], left) << "the pile is rebuilt at the next visit";
    EXPECT_EQ(s["arcade"]["bands"]["card"]["state"], "idle");
    ASSERT_TRUE(play.End()) << play.game->Stderr();

    LivePlay again({"--channel", "none", "--seed", "5"}, play.folder.dataDir());
    s = again.Then("wait 6\ntransition ArcadeIdle\nwait 2\nstate\n");
    ASSERT_EQ(s["scene"], "ArcadeIdle");
    EXPECT_EQ(s["arcade"]["bands"]["card"]["state"], "idle") << "bought for good";
    EXPECT_EQ(s["arcade"]["bands"]["card"]["output"], left) << "closed in the middle of a visit, kept";
    EXPECT_EQ(Stock1(s), stock + collected);
    EXPECT_EQ(s["arcade"]["coins"], 7);
    ASSERT_TRUE(again.End()) << again.game->Stderr();
}

}  // namespace

// The fourth visit's tutorial through the real executable, played only by following the guide line with
// the joystick and pressing what the sub-panels offer: the monster band and the connect band bought, a
// level-1 and a level-2 prop placed, the first level-3 prop collected; then the way out opens.
TEST(ArcadeScenario, TheFourthVisitsTutorialIsPlayedByFollowingItsLine) {
    LivePlay play({"--channel", "none", "--seed", "7"});
    json s = play.Then(
        "wait 6\nset guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\nset "
        "guide.guide_Card 0\n"
        "set player.Lv 3\nset player.coins 40\ntransition ArcadeIdle\nwait 2\nstate\n");
    ASSERT_EQ(s["scene"], "ArcadeIdle");
    EXPECT_EQ(s["arcade"]["guide"]["leading"], true) << s["arcade"].dump();
    EXPECT_EQ(s["arcade"]["leave"], false);
    s = play.Then("click Canvas/1/ArcadeIdlePanel/TotPanel/Card/ConfirmBtn\nwait 0.5\nstate\n");
    const int lv3 = s["arcade"]["stock"]["prop_Lv3"];
    std::vector<std::string> visited;
    for (int i = 0; i < 40 && !s["arcade"]["guide"]["target"].is_null(); ++i) {
        const std::string target = s["arcade"]["guide"]["target"];
        if (visited.empty() || visited.back() != target) visited.push_back(target);
        const json at = s["arcade"]["guide"]["targetAt"];
        WalkTo(play, at[0], at[2]);
        s = play.Then("wait 1.5\nstate\n");
        if (s["arcade"]["subPanel"] == "props") {
            const std::string side = target == "ConnectLv1Side" ? "PropLv1" : "PropLv2";
            s = play.Then("click Canvas/1/ArcadeIdlePanel/PropPanel/Content/Window/" + side +
                          "/PlaceBtn\nwait 1.5\nstate\n");
        }
    }
    const std::vector<std::string> expected{"MonsterBandPayIn", "ConnectBandPayIn", "ConnectLv1Side",
                                            "ConnectLv2Side", "ConnectOutput"};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(s["arcade"]["guide"]["sequence"], 0) << "every arcade tutorial done";
    EXPECT_EQ(s["arcade"]["guide"]["line"], false);
    EXPECT_EQ(s["arcade"]["stock"]["prop_Lv3"], lv3 + 1);
    EXPECT_EQ(s["arcade"]["coins"], 40 - 4 - 18);
    EXPECT_EQ(s["arcade"]["leave"], true);
    json out = play.Then(kLeave + "wait 4\nstate\n");
    EXPECT_EQ(out["scene"], "Game");
    EXPECT_EQ(out["guide"]["guide_Arc4"], false);
    ASSERT_TRUE(play.End()) << play.game->Stderr();
}
