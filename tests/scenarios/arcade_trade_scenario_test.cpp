// The arcade's trade through the real executable, played only by the joystick and clicks: props given
// through the driver, the avatar walked to the truck and a sale made at its sell sub-panel, the truck
// driving off with the load, a ten-draw at the card-draw stand, then the contest entered at its stand with
// its fee taken, played through with the `contest` presses and left, back to the arcade.
#include <cmath>

#include "scripted_player.h"

using nlohmann::json;
using namespace flow;

namespace {

struct Yard {
    LivePlay play{{"--channel", "none", "--seed", "9"}};

    json State() { return play.Then("state\n"); }
    // Steers the avatar toward a ground point as a thumb would, until it is there or `stop` holds.
    json Walk(double x, double z, const std::function<bool(const json&)>& stop = {}) {
        json s = State();
        for (int i = 0; i < 200; ++i) {
            const json& a = s["arcade"];
            if (stop && stop(a)) break;
            const double dx = x - double(a["avatar"]["position"][0]), dz = z - double(a["avatar"]["position"][2]);
            if (std::hypot(dx, dz) < 0.3) break;
            // The stick's up walks along the tilted camera's forward: slower on the ground, so it pushes more.
            const double len = std::hypot(dx, dz * 1.5);
            s = play.Then("joystick " + std::to_string(dx / len) + " " + std::to_string(dz * 1.5 / len) +
                          "\nframes 3\nstate\n");
        }
        return play.Then("joystick 0 0\nframes 2\nstate\n");
    }
    // Onto a zone from the point in front of it, until its sub-panel is open.
    json StepOnto(const json& zone, const char* subPanel) {
        Walk(zone["front"][0], zone["front"][2]);
        json s = Walk(zone["at"][0], zone["at"][2], [subPanel](const json& a) { return a["subPanel"] == subPanel; });
        EXPECT_EQ(s["arcade"]["subPanel"], subPanel) << s["arcade"].dump();
        return play.Then("wait 0.7\nstate\n");
    }
    static std::string Click(const json& button) { return "click " + button["path"].get<std::string>() + "\n"; }
    // A contest press that may be refused while the table is busy.
    json Try(const std::string& line) { return play.game->Ask(line); }
};

TEST(ArcadeTradeScenario, SellAtTheTruckDrawCardsAndEnterTheContestAtItsSpotAndComeBack) {
    Yard y;
    y.play.Then(
        "wait 3\nset guide.guide_Game 0\nset guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\n"
        "set guide.guide_Arc4 0\nset guide.guide_Card 0\nset arc.prop_Lv2 7\nset player.coins 40\n"
        "set cards.101 3\nset cards.102 3\ntransition ArcadeIdle\nwait 2\n");

    // The truck: round the coin pile along the fence, then up onto the sell mat.
    json s = y.State();
    const json truck = s["arcade"]["truck"];
    EXPECT_EQ(truck["state"], "parked");
    y.Walk(0, truck["sellZone"]["front"][2]);
    s = y.StepOnto(truck["sellZone"], "sell");
    const json row = s["arcade"]["truck"]["sellItems"][1];
    ASSERT_EQ(row["propLv"], 2);
    EXPECT_EQ(row["stock"], 7);
    s = y.play.Then(Yard::Click(row["right"]) + Yard::Click(row["right"]) + "state\n");
    EXPECT_EQ(s["arcade"]["truck"]["sellItems"][1]["total"], 45);
    s = y.play.Then(Yard::Click(row["sell"]) + "state\n");
    EXPECT_EQ(s["arcade"]["coins"], 85) << "3 level-2 props at 15 each";
    EXPECT_EQ(s["arcade"]["stock"]["prop_Lv2"], 4);
    EXPECT_EQ(s["arcade"]["truck"]["held"], 3);
    s = y.play.Then("click Canvas/1/ArcadeIdlePanel/SellPanel/Content/CloseBtn\nwait 2\nstate\n");
    EXPECT_EQ(s["arcade"]["subPanel"], nullptr);
    EXPECT_EQ(s["arcade"]["truck"]["state"], "leaving") << "the loaded truck drives off";

    // The card draw: back along the fence, up the middle walk, onto the stand.
    y.Walk(truck["sellZone"]["front"][0], truck["sellZone"]["front"][2]);
    y.Walk(0, truck["sellZone"]["front"][2]);
    const json draw = s["arcade"]["cardDraw"];
    y.Walk(0, double(draw["front"][2]) - 0.7);
    s = y.StepOnto(draw, "cardDraw");
    const int owned = s["arcade"]["cardGame"]["cards"];
    s = y.play.Then(Yard::Click(s["arcade"]["cardDraw"]["change"]) + "state\n");
    EXPECT_EQ(s["arcade"]["cardDraw"]["propLv"], 2);
    s = y.play.Then(Yard::Click(s["arcade"]["cardDraw"]["ten"]) + "wait 3\nstate\n");
    EXPECT_EQ(s["arcade"]["cardDraw"]["drawn"].size(), 4u) << "the four props left";
    EXPECT_EQ(s["arcade"]["stock"]["prop_Lv2"], 0);
    EXPECT_EQ(s["arcade"]["cardGame"]["cards"], owned + 4);
    y.play.Then(Yard::Click(s["arcade"]["cardDraw"]["collect"]) + Yard::Click(s["arcade"]["cardDraw"]["close"]) +
                "wait 0.6\n");

    // The contest: off the stand, across in front of the contest's, onto it; tier 2 costs 30 of 85 coins.
    const json game = s["arcade"]["cardGame"];
    y.Walk(draw["front"][0], double(draw["front"][2]) - 0.7);
    y.Walk(game["front"][0], double(game["front"][2]) - 0.7);
    s = y.StepOnto(game, "cardGame");
    const json tiers = s["arcade"]["cardGame"]["tiers"];
    for (const json& t : tiers) EXPECT_EQ(t["allowed"], true) << t.dump();
    s = y.play.Then(Yard::Click(tiers[1]["button"]) + "state\n");
    EXPECT_EQ(s["player"]["coins"], 55) << "the fee of tier 2";
    EXPECT_FALSE(Has(s["panels"], "ArcadeIdlePanel"));
    s = y.play.Then("wait 2\nstate\n");
    ASSERT_EQ(s["scene"], "CardGame");
    EXPECT_EQ(s["contest"]["tier"], 2);

    // Played with the contest's presses: four cards staked, the opponent accepted, slaps until the end.
    y.play.Then("contest pick 101\ncontest pick 101\ncontest pick 102\ncontest pick 102\ncontest confirm\n"
                "wait 1\ncontest accept\n");
    for (int i = 0; i < 400; ++i) {
        s = y.State();
        if (s["contest"]["panel"]["subPanel"] == "result") break;
        if (s["contest"]["state"] == "PLAYERROUND" && !s["contest"]["slapInFlight"].get<bool>()) y.Try("contest slap 7");
        y.play.Then("wait 0.5\n");
    }
    ASSERT_EQ(s["contest"]["panel"]["subPanel"], "result") << s["contest"].dump();
    s = y.play.Then("wait 2\nstate\n");
    const json& panel = s["contest"]["panel"];
    if (!panel["rewardCards"].empty()) {
        y.play.Then("click " + panel["rewardCards"][0]["path"].get<std::string>() + "\nwait 1\n");
        s = y.State();
        if (!s["contest"]["panel"]["rewardClose"].is_null())
            y.play.Then("click " + s["contest"]["panel"]["rewardClose"].get<std::string>() + "\nwait 1\n");
        s = y.State();
    }
    ASSERT_FALSE(s["contest"]["panel"]["leave"].is_null()) << s["contest"]["panel"].dump();
    s = y.play.Then("click " + s["contest"]["panel"]["leave"].get<std::string>() + "\nwait 3\nstate\n");
    EXPECT_EQ(s["scene"], "ArcadeIdle") << "the contest returns to the arcade";
    EXPECT_TRUE(Has(s["panels"], "ArcadeIdlePanel"));
    EXPECT_GE(s["arcade"]["coins"], 55);
    EXPECT_EQ(s["arcade"]["subPanel"], nullptr) << "a new visit opens with every sub-panel shut";
    ASSERT_TRUE(y.play.End()) << y.play.game->Stderr();
}

}  // namespace
