// A card-slap contest through the real executable with a fixed seed: cards given to the collection, the
// contest entered at tier 2 through the driver, the stake picked and confirmed, the opponent accepted,
// then turns played (the player's slaps with force 7, the opponent's after its tip) until the table is
// empty and the result is decided.
#include "scenario_run.h"

using nlohmann::json;

namespace {

constexpr int kExchanges = 20;  // the extra bonus makes every card flip by the 17th

std::string Script() {
    std::string s =
        "wait 4\n"
        "set guide.guide_Card 0\n"
        "set cards.101 2\n"
        "set cards.102 1\n"
        "set cards.201 2\n"
        "contest 0\n"  // 6: refused
        "contest 5\n"  // 7: refused
        "contest 2\n"
        "wait 1\n"
        "state\n"  // 10: the chooser
        "contest pick 101\n"
        "contest pick 101\n"
        "contest pick 101\n"  // 13: no copy left
        "contest pick 102\n"
        "contest pick 201\n"
        "contest pick 201\n"  // 16: the stake is complete
        "contest confirm\n"
        "contest confirm\n"  // 18: a double press
        "wait 0.5\n"
        "contest accept\n"
        "wait 1.5\n"
        "state\n";  // 22: dealt
    for (int i = 0; i < kExchanges; ++i)
        s += "contest round\ncontest slap 7\nwait 3.6\ncontest round\nwait 4.1\nstate\n";
    return s + "log\n";
}

constexpr size_t kFirstExchange = 23;  // 1-based number of the first exchange's first command

const json& At(const ScenarioRun& run, size_t line) {
    return run.answers.at(line - 1);
}

}  // namespace

TEST(ContestDriverScenario, EnterStakePlayToTheResult) {
    ScenarioRun run;
    run.Run(Script(), "--channel none --seed 11");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), kFirstExchange - 1 + 6 * kExchanges + 1) << run.stderrText;
    for (size_t n : {6, 7}) {
        EXPECT_EQ(At(run, n)["ok"], false);
        EXPECT_NE(At(run, n)["error"].get<std::string>().find("1 to 4"), std::string::npos);
    }
    const json& chooser = At(run, 10);
    EXPECT_EQ(chooser["scene"], "CardGame");
    EXPECT_EQ(chooser["contest"]["state"], "SELECTED");
    EXPECT_EQ(chooser["contest"]["tier"], 2);
    EXPECT_EQ(chooser["contest"]["cardData"]["101"], 2);
    EXPECT_EQ(At(run, 13)["ok"], false);
    EXPECT_EQ(At(run, 16)["ok"], false);
    EXPECT_EQ(At(run, 17)["state"], "OPPONENTINFO");
    EXPECT_EQ(At(run, 18)["ok"], false);

    const json& dealt = At(run, 22)["contest"];
    EXPECT_EQ(dealt["state"], "PLAYERROUND");
    EXPECT_EQ(dealt["selected"], json({101, 101, 102, 201}));
    ASSERT_EQ(dealt["opponent"].size(), 4u);
    ASSERT_EQ(dealt["table"].size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(dealt["table"][i]["holder"], i < 4 ? "Player" : "Opponent");
        EXPECT_EQ(dealt["table"][i]["flipped"], false);
    }

    // Every exchange: the cards on the table and the two counters always add up to the 8 staked.
    size_t left = 8, ended = 0;
    for (int i = 0; i < kExchanges; ++i) {
        const json& c = At(run, kFirstExchange + 6 * static_cast<size_t>(i) + 5)["contest"];
        const size_t table = c["table"].size();
        EXPECT_EQ(table + c["PlayerCards"].get<size_t>() + c["OpponentCards"].get<size_t>(), 8u) << i;
        EXPECT_LE(table, left) << i;
        left = table;
        if (table == 0 && !ended) ended = static_cast<size_t>(i) + 1;
        if (table > 0) {
            EXPECT_EQ(At(run, kFirstExchange + 6 * static_cast<size_t>(i) + 1)["ok"], true) << "slap " << i;
            EXPECT_EQ(c["state"], "PLAYERROUND") << i;
            EXPECT_EQ(c["Rounds"], i + 1);
        }
        for (auto& card : c["table"]) EXPECT_EQ(card["flipped"], false);
    }
    ASSERT_GT(ended, 0u) << "the contest did not end";
    const json& last = run.answers[run.answers.size() - 2]["contest"];
    const int p = last["PlayerCards"], o = last["OpponentCards"];
    EXPECT_EQ(last["result"], p > o ? "WIN" : p < o ? "FAIL" : "TIE");
    const std::string& log = run.stderrText;
    EXPECT_NE(log.find("游戏结束"), std::string::npos);
    EXPECT_EQ(log.find("游戏结束"), log.rfind("游戏结束"));
    EXPECT_NE(log.find("%+力度7%+阵营7%+额外0%)"), std::string::npos);
    EXPECT_NE(log.find("%+额外1%)"), std::string::npos);
}
