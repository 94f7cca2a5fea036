// The autoplay bot's contests through the real executable: after its level it goes to the arcade, plays
// two card-slap contests with a fixed seed, reports each, and the save holds the collection and the coins
// its summary says it won and lost.
#include <regex>

#include "game_process.h"
#include "scenario_run.h"

using nlohmann::json;

namespace {

// A player past the arcade's tutorials: the contest spot is open at every visit.
#define kArcadeToured \
    "set guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\nset guide.guide_Arc4 0\n"

// The collection the bot stakes from: nine cards of four kinds, and coins for the fees at the spot.
constexpr int kCollection = 9;
constexpr const char* kSetUp = "wait 0.5\nset guide.guide_Card 0\n" kArcadeToured
                               "set cards.101 3\nset cards.102 2\nset cards.201 2\nset cards.203 "
                               "2\nset player.coins 200\nsave\n";

std::vector<std::string> ContestLines(const std::string& stderrText) {
    std::vector<std::string> out;
    std::istringstream in(stderrText);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("autoplay: contest ", 0) == 0) out.push_back(line);
    return out;
}

int CollectionSize(const json& cards) {
    int total = 0;
    for (auto& e : cards["data"]) total += e["count"].get<int>();
    return total;
}

}  // namespace

TEST(AutoplayContestScenario, PlaysTwoContestsAfterItsLevelAndTheSaveHoldsWhatTheyGave) {
    ScenarioRun run;
    run.Run(kSetUp, "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    run.RunArgs("--autoplay 1 --autoplay-contests 2 --channel none --seed 5");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 1u) << run.stderrText;
    const json& summary = run.answers[0];
    EXPECT_FALSE(summary.contains("fault")) << summary.dump();
    EXPECT_TRUE(summary["logErrors"].empty()) << summary.dump();
    ASSERT_EQ(summary["contests"].size(), 2u) << summary.dump();

    const auto lines = ContestLines(run.stderrText);
    ASSERT_EQ(lines.size(), 2u) << run.stderrText;
    const std::regex shape(
        R"(autoplay: contest (\d) \(tier ([1-4])\): (WIN|FAIL|TIE), cards \+(\d+) -(\d+), coins \+(\d+), fee (\d+).*)");
    int taken = 0, lost = 0, coins = 200 + summary["totals"]["coins"].get<int>();
    // The arcade's rises and falls of the coins take in the contests' fees and credits, and the sales and
    // purchases of the errands around them.
    ASSERT_TRUE(summary.contains("arcade")) << summary.dump();
    for (const json& visit : summary["arcade"])
        coins += visit["coinsEarned"].get<int>() - visit["coinsSpent"].get<int>();
    for (size_t i = 0; i < lines.size(); ++i) {
        const json& c = summary["contests"][i];
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, shape)) << lines[i];
        EXPECT_EQ(std::stoi(m[1]), int(i) + 1);
        EXPECT_EQ(std::stoi(m[2]), c["tier"].get<int>()) << lines[i];
        EXPECT_EQ(m[3].str(), c["result"].get<std::string>()) << lines[i];
        EXPECT_EQ(std::stoi(m[4]), c["cardsTaken"].get<int>()) << lines[i];
        EXPECT_EQ(std::stoi(m[5]), c["cardsLost"].get<int>()) << lines[i];
        EXPECT_EQ(std::stoi(m[6]), c["coins"].get<int>()) << lines[i];
        // Entered at the arcade's contest spot, which takes 10 x tier + 10 coins.
        EXPECT_EQ(std::stoi(m[7]), 10 * c["tier"].get<int>() + 10) << lines[i];
        EXPECT_EQ(std::stoi(m[7]), c["fee"].get<int>()) << lines[i];
        // A win turns at least its free card; only a loss takes cards.
        if (c["result"] == "WIN") {
            EXPECT_GE(c["cardsTaken"].get<int>(), 1) << lines[i];
        }
        if (c["result"] != "FAIL") {
            EXPECT_EQ(c["cardsLost"], 0) << lines[i];
        }
        taken += c["cardsTaken"].get<int>(), lost += c["cardsLost"].get<int>();
    }
    // The level may have won cards too; from the first contest on, only the contests change the collection.
    const json& first = summary["contests"][0];
    EXPECT_GE(first["collection"].get<int>(), kCollection);
    EXPECT_EQ(
        summary["contests"][1]["collection"],
        first["collection"].get<int>() + first["cardsTaken"].get<int>() - first["cardsLost"].get<int>());

    // The bot saved back at the menu: the collection and the coins are what the summary says.
    SaveFile save(run.dataDir() / "prefs.db");
    EXPECT_EQ(CollectionSize(save.Record("CardDataList").value()),
              first["collection"].get<int>() + taken - lost);
    EXPECT_EQ(save.Record("PlayerData").value()["coins"], coins);

    // The same seed on the same collection plays the same contests.
    ScenarioRun again;
    again.Run(kSetUp, "--channel none");
    again.RunArgs("--autoplay 1 --autoplay-contests 2 --channel none --seed 5");
    ASSERT_EQ(again.answers.size(), 1u) << again.stderrText;
    EXPECT_EQ(again.answers[0]["contests"], summary["contests"]);
}

TEST(AutoplayContestScenario, ContestValuesItCannotPlayWithAreRefused) {
    ScenarioRun alone;
    alone.RunArgs("--autoplay-contests 2 --channel none");
    EXPECT_NE(alone.status, 0);
    EXPECT_NE(alone.stderrText.find("--autoplay-contests goes with --autoplay"), std::string::npos)
        << alone.stderrText;
    ScenarioRun zero;
    zero.RunArgs("--autoplay 1 --autoplay-contests 0 --channel none");
    EXPECT_NE(zero.status, 0);
    EXPECT_NE(zero.stderrText.find("--autoplay-contests 0 is not a number of contests"), std::string::npos)
        << zero.stderrText;
    ScenarioRun command;
    command.Run("autoplay 1 0 1 5\nautoplay 1 0 1 0\nautoplay 1 0 x\n", "--channel none");
    ASSERT_EQ(command.answers.size(), 3u) << command.stderrText;
    EXPECT_EQ(command.answers[0]["error"], "bad contest tier: 5");
    EXPECT_EQ(command.answers[1]["error"], "bad contest tier: 0");
    EXPECT_EQ(command.answers[2]["error"], "bad contest count: x");
}

TEST(AutoplayContestScenario, ACollectionTooSmallForTheStakeIsAFaultWithItsMessage) {
    ScenarioRun run;
    run.Run("wait 0.5\nset guide.guide_Card 0\n" kArcadeToured "set cards.101 1\nsave\n", "--channel none");
    run.Run("autoplay 1 3 1 4\n", "--channel none --seed 3");
    ASSERT_EQ(run.answers.size(), 1u) << run.stderrText;
    EXPECT_EQ(run.answers[0]["ok"], false);
    EXPECT_NE(run.answers[0].value("error", "").find("contest 1 (tier 4): the collection has too few cards"),
              std::string::npos)
        << run.answers[0].dump();
}

TEST(AutoplayContestScenario, TheFirstContestIsTheTutorialsAndTheBotReadsItsPagesBeforeStaking) {
    // The contest tutorial is still to come: its explanation box holds the chooser until it is paged.
    ScenarioRun run;
    run.Run("wait 0.5\n" kArcadeToured
            "set cards.101 3\nset cards.102 2\nset cards.201 2\nset player.coins 100\nsave\n",
            "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    run.RunArgs("--autoplay 1 --autoplay-contests 1 --channel none --seed 5");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 1u) << run.stderrText;
    const json& summary = run.answers[0];
    EXPECT_FALSE(summary.contains("fault")) << summary.dump();
    ASSERT_EQ(summary["contests"].size(), 1u) << summary.dump();
}

TEST(AutoplayContestScenario, StrongestCardsBelowTheGridsWindowAreScrolledIntoViewAndStaked) {
    // Sixteen kinds fill four rows of the chooser's grid; its window shows three, so the strongest cards
    // (the last row) take a drag on the grid before a press reaches them.
    std::string setUp = "wait 0.5\nset guide.guide_Card 0\n" kArcadeToured "set player.coins 100\n";
    for (int id = 101; id <= 116; ++id) setUp += "set cards." + std::to_string(id) + " 1\n";
    ScenarioRun run;
    run.Run(setUp + "save\n", "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    run.Run("autoplay 1 5 1 2\n", "--channel none --seed 5");
    ASSERT_EQ(run.answers.size(), 1u) << run.stderrText;
    const json& played = run.answers[0];
    ASSERT_EQ(played["ok"], true) << played.dump();
    ASSERT_EQ(played["contests"].size(), 1u) << played.dump();
    EXPECT_NE(played["contests"][0]["result"], "") << played.dump();
}
