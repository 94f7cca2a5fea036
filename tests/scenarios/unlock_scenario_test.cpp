// The fortune wheel bought through the real executable over two runs of the game: a player past the
// arcade's tutorials with its first band bought goes in by the menu's arcade button, walks into the
// wheel's pay-in zone with the joystick and pays what the purse holds; the game is closed and started
// again on the same save, and the zone still asks for the rest; more coins buy the wheel, and standing in
// its spin zone spins it for a rewarded video and pays the prize under the pointer.
#include "scripted_player.h"

using nlohmann::json;
using namespace flow;

namespace {

const std::string kArcadeBtn = "click Canvas/0/MenuPanel/RightButtons/ArcadeIdleBtn\nwait 3\nstate\n";
const std::string kWayOut = "click Canvas/1/ArcadeIdlePanel/PassLevelBtn\nwait 4\nstate\n";

json PayInZone(const json& state, const std::string& name) {
    for (const json& z : state["arcade"]["payIn"])
        if (z["name"] == name) return z;
    ADD_FAILURE() << "no pay-in zone " << name << " in " << state["arcade"].dump();
    return json::object();
}

json WalkInto(LivePlay& play, const json& zone) {
    WalkTo(play, zone["at"][0], zone["at"][2], 0.3);
    return play.Then("wait 2.5\nstate\n");
}

TEST(UnlockScenario, TheWheelIsPaidOverTwoRunsOfTheGameAndSpunForAVideo) {
    LivePlay play({"--channel", "none", "--seed", "11"});
    json menu = play.Then(
        "wait 6\nset guide.guide_Game 0\nset guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\n"
        "set guide.guide_Arc4 0\nset guide.guide_Fail 0\nset arc.cardBandOnLock false\nset player.coins 30\n"
        // The menu shown again without its tutorial, with every button.
        "transition Game\nwait 3\nstate\n");
    ASSERT_EQ(menu["scene"], "Game");
    json arrived = play.Then(kArcadeBtn);
    ASSERT_EQ(arrived["scene"], "ArcadeIdle") << arrived["panels"].dump();
    json wheel = PayInZone(arrived, "FortuneWheel");
    EXPECT_EQ(wheel["shown"], true) << "the card band is bought: the wheel is for sale";
    EXPECT_EQ(wheel["cost"], 50);
    EXPECT_EQ(arrived["arcade"]["wheel"]["state"], "locked");

    json paid = WalkInto(play, wheel);
    EXPECT_EQ(paid["arcade"]["coins"], 0) << "the purse emptied into the zone";
    EXPECT_EQ(PayInZone(paid, "FortuneWheel")["cost"], 20);
    EXPECT_EQ(paid["arc"]["fortuneWheelCoinNum"], 30);
    json left = play.Then(kWayOut);
    EXPECT_EQ(left["scene"], "Game");
    ASSERT_TRUE(play.End()) << play.game->Stderr();

    LivePlay again({"--channel", "none", "--seed", "11"}, play.folder.dataDir());
    json back = again.Then("wait 6\nstate\n" + kArcadeBtn);
    ASSERT_EQ(back["scene"], "ArcadeIdle");
    EXPECT_EQ(PayInZone(back, "FortuneWheel")["cost"], 20) << "the rest of the price, kept in the arcade record";
    EXPECT_EQ(back["arcade"]["coins"], 0);

    json bought = WalkInto(again, PayInZone(again.Then("set player.coins 25\nstate\n"), "FortuneWheel"));
    EXPECT_EQ(bought["arcade"]["coins"], 5);
    EXPECT_EQ(PayInZone(bought, "FortuneWheel")["shown"], false);
    EXPECT_EQ(bought["arc"]["fortuneWheelOnLock"], false);
    // The spin zone opens where the pay-in zone was; standing on in it asks for the video (granted at once).
    json spinning = again.Then("wait 1\nstate\n");
    EXPECT_NE(spinning["arcade"]["wheel"]["state"], "ready") << spinning["arcade"]["wheel"].dump();
    json done = again.Then("joystick 0 -1\nwait 0.5\njoystick 0 0\nwait 12\nstate\n");
    const json& w = done["arcade"]["wheel"];
    ASSERT_EQ(w["spins"], 1) << w.dump();
    EXPECT_EQ(w["state"], "ready");
    const std::string kind = w["prize"]["kind"];
    const int amount = w["prize"]["amount"];
    // The prize under the pointer, paid: coins to the purse, a prop to the stock, points onto the pile.
    const json& stock = done["arcade"]["stock"];
    EXPECT_EQ(done["arcade"]["coins"], 5 + (kind == "coins" ? amount : 0)) << kind;
    for (int lv = 1; lv <= 3; ++lv)
        EXPECT_EQ(stock["prop_Lv" + std::to_string(lv)], (lv == 1 ? 11 : 1) + (kind == "prop" && amount == lv ? 1 : 0));
    EXPECT_EQ(w["pile"], kind == "points" ? amount : 0);
    json log = again.Then("log\n");
    EXPECT_NE(log.dump().find("抽中的角度"), std::string::npos);
    EXPECT_EQ(again.Then(kWayOut)["scene"], "Game");
    ASSERT_TRUE(again.End()) << again.game->Stderr();
}

}  // namespace
