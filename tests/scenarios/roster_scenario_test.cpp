// The first lost fight of the fourth level played through the real executable: the lost-level panel's
// tutorial leads to the upgrade panel, its walk-through is followed button by button (coins first, then
// rewarded videos), and the next try of the level meets ordinary enemies.
#include "scripted_player.h"

using nlohmann::json;
using namespace flow;

namespace {

// A player at the fourth level: the first level's and the arcade's tutorials done, the fail tutorial not.
const char* kFourthLevel =
    "set player.Lv 3\nset player.coins 15\nset guide.guide_Game 0\nset guide.guide_Arc1 0\n"
    "set guide.guide_Arc2 0\nset guide.guide_Arc3 0\nset guide.guide_Arc4 0\n";

const json& Item(const json& state, int which) {
    return state["upgrade"]["items"][which - 1];
}

// The lanes lost: the weakest cards against the tutorial's strong enemies.
json LoseTheFight(LivePlay& play, const json& battle) {
    const std::vector<json> hand = WeakestFirst(battle["runner"]["hand"]);
    std::string place;
    for (size_t lane = 0; lane < 3 && lane < hand.size(); ++lane)
        place += Drag(hand[lane], battle["runner"]["slots"][lane]);
    json ready = play.Then(place + "state\n");
    EXPECT_EQ(ready["hud"]["fightButton"]["shown"], true) << ready["runner"].dump();
    return play.Then(Click(ready["hud"]["fightButton"]) + "wait 12\nstate\n");
}

}  // namespace

TEST(RosterScenario, TheFailTutorialEndsInTheUpgradeWalkThroughAndTheNextTryMeetsOrdinaryEnemiesAndWins) {
    ScenarioRun prep;
    LivePlay play({"--channel", "none", "--seed", "5", "--video-seconds", "5"},
                  PreparedSave(prep, kFourthLevel));
    // A save past the second level opens in the arcade; the runner is one transition away.
    play.Then("wait 6\ntransition Game\n");
    json battle = RunToBattle(play);
    ASSERT_EQ(battle["runner"]["gameState"], "BattleReadiness") << battle["runner"].dump();
    for (auto& id : battle["runner"]["enemyCards"]) EXPECT_GE(id.get<int>(), 300) << "the tutorial's enemies";
    json lost = LoseTheFight(play, battle);
    ASSERT_EQ(lost["runner"]["gameState"], "BattleOver") << lost["runner"]["lanes"].dump();
    ASSERT_EQ(lost["failPanel"]["failGuided"], true) << lost["failPanel"].dump();

    // The guided upgrade button: the menu comes back and opens the upgrade panel by itself.
    json opened = play.Then(Click(lost["failPanel"]["upgradeBtn"]) + "wait 4\nstate\n");
    ASSERT_EQ(opened["upgrade"]["shown"], true) << opened["panels"].dump() << opened["guide"].dump()
                                                << opened["scene"] << opened["runner"]["gameState"];
    EXPECT_EQ(opened["upgrade"]["animating"], false);
    EXPECT_EQ(opened["upgrade"]["guiding"], true);
    EXPECT_EQ(Item(opened, 1)["guided"], true);
    EXPECT_EQ(Item(opened, 2)["guided"], false);
    EXPECT_EQ(opened["upgrade"]["backBtn"]["interactable"], false);
    EXPECT_EQ(Item(opened, 1)["coins"], true);  // 15 coins buy the first level

    json first = play.Then(Click(Item(opened, 1)) + "wait 0.2\nstate\n");
    EXPECT_EQ(first["player"]["coins"], 5);
    EXPECT_EQ(first["player"]["buff1Lv"], 1);
    EXPECT_EQ(Item(first, 1)["price"], 20);
    EXPECT_EQ(Item(first, 2)["guided"], true);
    EXPECT_EQ(Item(first, 1)["guided"], false);
    EXPECT_EQ(Item(first, 2)["video"], true);  // 5 coins buy nothing more

    // The second and third by rewarded video: asked for, watched, the level granted, no coins spent.
    json asked = play.Then(Click(Item(first, 2)) + "state\n");
    EXPECT_EQ(asked["video"]["pending"], true);
    EXPECT_EQ(asked["player"]["buff2Lv"], 0);
    json second = play.Then("video grant\nwait 0.2\nstate\n");
    EXPECT_EQ(second["player"]["buff2Lv"], 1);
    EXPECT_EQ(second["player"]["coins"], 5);
    EXPECT_EQ(Item(second, 3)["guided"], true);
    EXPECT_EQ(second["upgrade"]["backBtn"]["interactable"], false);

    json third = play.Then(Click(Item(second, 3)) + "video grant\nwait 0.2\nstate\n");
    EXPECT_EQ(third["player"]["buff3Lv"], 1);
    EXPECT_EQ(third["upgrade"]["guiding"], false);
    EXPECT_EQ(third["guide"]["guide_Fail"], false) << third["guide"].dump();
    for (int which = 1; which <= 3; ++which) EXPECT_EQ(Item(third, which)["guided"], false);
    ASSERT_EQ(third["upgrade"]["backBtn"]["interactable"], true);

    json menu = play.Then(Click(third["upgrade"]["backBtn"]) + "wait 2\nstate\n");
    EXPECT_EQ(menu["upgrade"]["shown"], false);
    EXPECT_EQ(menu["runner"]["gameState"], "InitCompete");

    // The next try of the same level: ordinary first-level enemies, and the fight can be won.
    // A run lost on the road (a trap with nothing to pay) is restarted from the lost-level panel.
    json again = RunToBattle(play);
    for (int retry = 0; retry < 3 && again["runner"]["gameState"] == "RunningOver"; ++retry) {
        ASSERT_EQ(again["failPanel"]["failGuided"], false);
        play.Then(Click(again["failPanel"]["homeBtn"]) + "wait 2\n");
        again = RunToBattle(play);
    }
    ASSERT_EQ(again["runner"]["gameState"], "BattleReadiness") << again["runner"].dump();
    EXPECT_EQ(again["player"]["Lv"], 3);
    ASSERT_FALSE(again["runner"]["enemyCards"].empty());
    for (auto& id : again["runner"]["enemyCards"]) EXPECT_LT(id.get<int>(), 200) << again["runner"].dump();
    const std::vector<json> hand = WeakestFirst(again["runner"]["hand"]);
    ASSERT_GE(hand.size(), 3u);
    std::string place;
    for (size_t lane = 0; lane < 3; ++lane)
        place += Drag(hand[hand.size() - 1 - lane], again["runner"]["slots"][lane]);
    json ready = play.Then(place + "state\n");
    ASSERT_EQ(ready["hud"]["fightButton"]["shown"], true) << ready["runner"].dump();
    json won = play.Then(Click(ready["hud"]["fightButton"]) + "wait 12\nstate\n");
    EXPECT_EQ(won["successPanel"]["shown"], true) << won["runner"]["lanes"].dump();
    ASSERT_TRUE(play.End()) << play.game->Stderr();
}
