// A first-level battle through the real executable with a fixed seed: the road of level index 0 with seed 5
// leaves the runner five bought cards; the script reads the hand's and the slot's canvas points from the
// state, drags the last card into the middle lane with pointer events and presses the HUD's fight button.
#include "scenario_run.h"

using nlohmann::json;

namespace {

const std::string kRoad = std::string(kFirstRoadToBattle) + "state\n";  // 7: battle preparation

const char* kFightButton = "Canvas/1/GameplayPanel/FinishScenePanel/FightButton";

std::string Drag(const json& from, const json& to) {
    auto p = [](const char* kind, double x, double y) {
        return std::string("pointer ") + kind + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    };
    const double x0 = from["x"], y0 = from["y"], x1 = to["x"], y1 = to["y"];
    std::string s = p("down", x0, y0) + "wait 0.05\n";
    for (int i = 1; i <= 4; ++i)
        s += p("move", x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4) + "wait 0.05\n";
    return s + "wait 0.3\n" + p("up", x1, y1) + "wait 0.1\n";
}

}  // namespace

TEST(BattleScenario, DragTheStrongestCardIntoTheMiddleLaneAndWinTheFight) {
    ScenarioRun road;
    road.Run(kRoad, "--channel none --seed 5");
    ASSERT_EQ(road.status, 0) << road.stderrText;
    ASSERT_EQ(road.answers.size(), 7u) << road.stderrText;
    const json& prep = road.answers[6]["runner"];
    ASSERT_EQ(prep["gameState"], "BattleReadiness");
    EXPECT_EQ(prep["battleType"], "OneLine");
    ASSERT_EQ(prep["hand"].size(), 5u);
    ASSERT_EQ(prep["slots"].size(), 1u);
    EXPECT_EQ(prep["slots"][0]["lane"], "mid");
    EXPECT_EQ(prep["slots"][0]["filled"], false);
    EXPECT_EQ(prep["enemyCards"].size(), 3u);
    EXPECT_EQ(prep["disableRays"], false);
    bool hud = false;
    for (auto& p : road.answers[6]["panels"]) hud |= p == "GameplayPanel";
    EXPECT_TRUE(hud) << road.answers[6].dump();
    const json card = prep["hand"][4];

    // The same run again, now with the drag and the fight.
    ScenarioRun fight;
    const std::string drag = Drag(card, prep["slots"][0]);
    fight.Run(kRoad + drag + "state\nclick " + kFightButton + "\nwait 8\nstate\nlog\n",
              "--channel none --seed 5");
    ASSERT_EQ(fight.status, 0) << fight.stderrText;
    for (auto& a : fight.answers) EXPECT_EQ(a["ok"], true) << a.dump();
    const size_t n = fight.answers.size();
    ASSERT_GE(n, 11u);
    const json& placed = fight.answers[n - 5]["runner"];
    EXPECT_EQ(placed["lanes"]["mid"]["player"]["id"], card["id"]);
    EXPECT_EQ(placed["slots"][0]["filled"], true);
    EXPECT_EQ(placed["curDragCard"], 0);
    bool inLane = false;
    for (auto& h : placed["hand"]) inLane |= h["id"] == card["id"] && h["placed"] == true;
    EXPECT_TRUE(inLane);

    const json& over = fight.answers[n - 2]["runner"];
    EXPECT_EQ(over["gameState"], "Over");
    EXPECT_EQ(over["lanes"]["mid"]["vs"], "胜利");
    EXPECT_EQ(over["lanes"]["mid"]["enemy"]["hp"], 0);
    EXPECT_GT(over["lanes"]["mid"]["player"]["hp"].get<int>(), 0);
    bool won = false;
    for (auto& line : fight.answers[n - 1]["lines"]) won |= line["text"] == "战斗胜利";
    EXPECT_TRUE(won);
    // The driver's own fight command is refused outside battle preparation.
    ScenarioRun early;
    early.Run("wait 1\nfight\n", "--channel none --seed 5");
    ASSERT_EQ(early.answers.size(), 2u);
    EXPECT_EQ(early.answers[1]["ok"], false);
}
