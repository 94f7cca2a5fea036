// A runner level through the real executable with a fixed seed: the menu's start button, a scripted drag
// that steers, money picked up, a card bought, a trap hit with money left, and the hand-over to the battle
// at the fight volume. The road of level index 0 with seed 5: money and a card pair on the right of the
// first block, an obstacle on the right further on, a clear left side after it.
#include "scenario_run.h"

using nlohmann::json;

namespace {

const char* kPair = "RoadType_1/RoadBlocks/Block0/RoadBlock_2/CardGroup";

std::string Script() {
    return std::string(
               "wait 6\n"
               "state\n"                              // 2: waiting at the menu
               "click Canvas/0/MenuPanel/StartBtn\n"  //
               "state\n"                              // 4: running
               "drag 540 700 740 700 0.5\n"           // steer right, onto the money and the pair's right card
               "state\n"                              // 6: steered
               "wait 3.2\n"
               "state\n"  // 8: the money on the right taken, the pair ahead
               "wait 0.8\n"
               "state\n"  // 10: the pair's right card bought
               "tree ") +
           kPair +
           "\n"                          // 11: the pair
           "wait 4\n"                    //
           "state\n"                     // 13: the obstacle on the right hit once, control back
           "drag 740 700 240 700 0.5\n"  // round it on the left
           "wait 26.6\n"
           "state\n"  // 16: in the fight volume, the battle not yet set up
           "wait 1.5\n"
           "state\n"  // 18: battle preparation
           "log\n";
}

// The answer to the script's command number `n` (1-based, comments and blank lines not counted).
const json& At(const ScenarioRun& run, size_t line) {
    return run.answers.at(line - 1);
}

}  // namespace

TEST(RunnerScenario, StartSteerPickUpBuyHitATrapAndReachTheBattle) {
    ScenarioRun run;
    run.Run(Script(), "--channel none --seed 5");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 19u) << run.stderrText;
    for (auto& a : run.answers) EXPECT_EQ(a["ok"], true) << a.dump();

    const json& waiting = At(run, 2)["runner"];
    EXPECT_EQ(waiting["gameState"], "InitCompete");
    EXPECT_EQ(waiting["gameStateValue"], 1);
    EXPECT_EQ(waiting["layout"], "Road/RoadType_1");
    EXPECT_EQ(waiting["camera"], "CMStart");
    EXPECT_TRUE(Has(At(run, 2)["panels"], "MenuPanel"));

    const json& running = At(run, 4);
    EXPECT_EQ(running["runner"]["gameState"], "Running");
    EXPECT_EQ(running["runner"]["camera"], "CMGame");
    EXPECT_FALSE(Has(running["panels"], "MenuPanel"));
    EXPECT_TRUE(Has(running["panels"], "CurrencyPanel"));

    // The drag went through the pointer's horizontal axis into the steering offset.
    EXPECT_GT(At(run, 6)["runner"]["horOffset"].get<double>(), 1.5);

    // Money picked up, then the right card bought at its road price: in the carried stack, the left one
    // inert.
    const json& before = At(run, 8)["runner"];
    EXPECT_GT(before["curMoney"].get<int>(), 0) << "no money was picked up";
    EXPECT_TRUE(before["ownerCards"].empty());
    const json& bought = At(run, 10)["runner"];
    ASSERT_EQ(bought["ownerCards"].size(), 1u) << bought.dump();
    const json& pair = At(run, 11)["tree"][0]["components"];
    json cards;
    for (auto& c : pair)
        if (c["type"] == "CardGroup") cards = c["cards"];
    ASSERT_EQ(cards.size(), 2u) << pair.dump();
    EXPECT_EQ(cards[1]["id"], bought["ownerCards"][0]);
    EXPECT_FALSE(cards[1]["isFree"].get<bool>());
    EXPECT_TRUE(cards[0]["isFree"].get<bool>());
    EXPECT_FALSE(cards[0]["buyable"].get<bool>()) << "the partner of a bought card stays for sale";
    EXPECT_EQ(bought["curMoney"].get<int>(), before["curMoney"].get<int>() - cards[1]["temp"].get<int>());

    // The obstacle took its money and knocked the runner back; with money left the free pass stays.
    const json& hit = At(run, 13)["runner"];
    EXPECT_LT(hit["curMoney"].get<int>(), bought["curMoney"].get<int>());
    EXPECT_TRUE(hit["freeReBirth"].get<bool>());
    EXPECT_EQ(hit["gameState"], "Running");
    EXPECT_TRUE(hit["allowControl"].get<bool>());
    // By then the currency bar's pick-up flight has put the bought card's record on the stack too.
    EXPECT_EQ(hit["curCards"], bought["ownerCards"]);

    // In the fight volume: the placement camera, steering over and the runner back on the centre line.
    const json& fight = At(run, 16);
    EXPECT_EQ(fight["runner"]["gameState"], "Running");
    EXPECT_EQ(fight["runner"]["camera"], "CMPlacement");
    EXPECT_FALSE(fight["runner"]["allowControl"].get<bool>());
    EXPECT_EQ(fight["runner"]["horOffset"], 0.0);
    EXPECT_TRUE(Has(fight["panels"], "CurrencyPanel"));
    // A second later the battle is set up: the currency bar is gone and the cards are enough for it.
    const json& battle = At(run, 18);
    EXPECT_EQ(battle["runner"]["gameState"], "BattleReadiness");
    EXPECT_FALSE(Has(battle["panels"], "CurrencyPanel"));
    EXPECT_GE(battle["runner"]["ownerCards"].size(), 2u);
}

TEST(RunnerScenario, SameSeedAndScriptGiveTheSameFinalState) {
    ScenarioRun first, second;
    first.Run(Script(), "--channel none --seed 5");
    second.Run(Script(), "--channel none --seed 5");
    ASSERT_EQ(first.answers.size(), 19u) << first.stderrText;
    ASSERT_EQ(second.answers.size(), 19u) << second.stderrText;
    EXPECT_EQ(At(first, 18), At(second, 18));
    EXPECT_EQ(At(first, 11), At(second, 11));
}
