// The autoplay bot through the real executable: `--autoplay N` plays N levels with a fixed seed, reports a
// progress line per level and a JSON summary, saves, and a restart on the same data folder loads what it
// won; the driver command `autoplay N SEED` does the same inside a script; bad values are refused; a stop
// signal ends a run cleanly.
#include <algorithm>
#include <chrono>
#include <regex>
#include <thread>

#include "game_process.h"
#include "scenario_run.h"

using nlohmann::json;

namespace {

std::vector<std::string> ProgressLines(const std::string& stderrText) {
    std::vector<std::string> out;
    std::istringstream in(stderrText);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("autoplay: level ", 0) == 0) out.push_back(line);
    return out;
}

bool HasErrorLine(const std::string& stderrText) {
    return stderrText.find("[error]") != std::string::npos;
}

}  // namespace

TEST(AutoplayScenario, PlaysLevelsReportsThemAndTheSaveLoadsAgain) {
    ScenarioRun run;
    // The bot reads the runner scene through the driver's typed view; here every look is also read from
    // the state answer, and any difference between the two would be a fault.
    run.env = "CARDRUNNER_AUTOPLAY_CHECK_VIEW=1";
    run.RunArgs("--autoplay 2 --channel none --seed 5");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 1u) << "one summary line on standard output";
    const json& summary = run.answers[0];
    ASSERT_EQ(summary["levels"].size(), 2u) << summary.dump();
    EXPECT_FALSE(summary.contains("fault")) << summary.dump();
    EXPECT_TRUE(summary["logErrors"].empty()) << summary.dump();
    EXPECT_FALSE(HasErrorLine(run.stderrText)) << run.stderrText;
    int wins = 0, coins = 0;
    for (const json& level : summary["levels"]) {
        const std::string result = level["result"];
        EXPECT_TRUE(result == "win" || result == "fail") << level.dump();
        wins += result == "win";
        coins += level["coins"].get<int>();
        EXPECT_GE(level["keys"].get<int>(), 0);
        EXPECT_GT(level["seconds"].get<double>(), 0);
    }
    EXPECT_EQ(summary["totals"]["wins"], wins);
    EXPECT_EQ(summary["totals"]["coins"], coins);
    EXPECT_EQ(summary["seed"], 5);
    EXPECT_EQ(summary["levels"][0]["index"], 0);

    // One progress line per level, in the order played, saying what the summary says.
    auto lines = ProgressLines(run.stderrText);
    ASSERT_EQ(lines.size(), 2u) << run.stderrText;
    const std::regex shape(
        R"(autoplay: level (\d) \(index (\d+)\): (win|fail), coins \+(\d+), keys \+(\d+), [0-9.]+ s.*)");
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, shape)) << lines[i];
        EXPECT_EQ(std::stoi(m[1]), int(i) + 1);
        EXPECT_EQ(std::stoi(m[2]), summary["levels"][i]["index"].get<int>());
        EXPECT_EQ(m[3].str(), summary["levels"][i]["result"].get<std::string>());
        EXPECT_EQ(std::stoi(m[4]), summary["levels"][i]["coins"].get<int>());
    }

    // A restart on the same data folder loads the save the bot left: the levels won, the coins earned.
    run.env.clear();
    run.Run("wait 0.5\nstate\n", "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 2u) << run.stderrText;
    const json& player = run.answers[1]["player"];
    EXPECT_EQ(player["Lv"], wins);
    EXPECT_EQ(player["coins"], coins);
    EXPECT_FALSE(HasErrorLine(run.stderrText)) << run.stderrText;
}

TEST(AutoplayScenario, ANewPlayerIsLedThroughTheFourArcadeTutorialsAndPlaysOnPastTheForcedLoss) {
    // From a new save the bot plays as a player is led: the first visit's tutorial, the contest the second
    // leads to, the way out of the third, the fourth after the lost level's upgrades, and levels beyond.
    // The game is closed and started again between stretches of play; each start resumes where it was.
    // Every look the bot takes through the typed view, the upgrade walk-through's too, is also read from the
    // state answer, and a difference would be a fault.
    ScenarioRun run;
    run.env = "CARDRUNNER_AUTOPLAY_CHECK_VIEW=1";
    auto play = [&](int levels) {
        run.RunArgs("--autoplay " + std::to_string(levels) + " --channel none --seed 7");
        EXPECT_EQ(run.status, 0) << run.stderrText;
        json summary = run.answers.empty() ? json() : run.answers.back();
        EXPECT_FALSE(summary.contains("fault")) << summary.dump();
        return summary;
    };
    auto restart = [&] {
        run.Run("wait 6\nstate\n", "--channel none");
        return run.answers.empty() ? json() : run.answers.back();
    };
    play(2);
    json s = restart();
    ASSERT_EQ(s["scene"], "ArcadeIdle") << "level 2 won: the first visit waits";
    EXPECT_EQ(s["arcade"]["guide"]["sequence"], 1);
    EXPECT_EQ(s["arcade"]["pile"], 6);

    json summary = play(1);
    ASSERT_EQ(summary["arcade"].size(), 1u) << summary.dump();
    EXPECT_EQ(summary["arcade"][0]["tutorial"], 1);
    EXPECT_EQ(summary["levels"][0]["index"], 2);
    s = restart();
    EXPECT_EQ(s["guide"]["guide_Arc1"], false);
    EXPECT_EQ(s["guide"]["guide_Arc2"], true);
    EXPECT_EQ(s["arc"]["cardBandOnLock"], false) << "the band the tutorial bought stays bought";

    summary = play(5);
    ASSERT_TRUE(summary.contains("contests")) << summary.dump();
    EXPECT_EQ(summary["contests"].size(), 1u) << "the second visit's tutorial contest";
    std::vector<int> tutorials;
    for (const json& visit : summary["arcade"])
        if (visit["tutorial"] != 0) tutorials.push_back(visit["tutorial"]);
    EXPECT_EQ(tutorials, (std::vector<int>{2, 4})) << summary["arcade"].dump();
    int furthest = 0;
    for (const json& level : summary["levels"]) furthest = std::max(furthest, level["index"].get<int>());
    EXPECT_GE(furthest, 4) << "past the forced loss at level index 3: " << summary.dump();
    s = restart();
    for (const char* flag :
         {"guide_Arc1", "guide_Arc2", "guide_Arc3", "guide_Arc4", "guide_Card", "guide_Fail"})
        EXPECT_EQ(s["guide"][flag], false) << flag << " " << s["guide"].dump();
    EXPECT_EQ(s["arc"]["connectBandOnLock"], false) << "the fourth tutorial's bands stay bought";
}

TEST(AutoplayScenario, TheDriverCommandPlaysInsideAScriptAndASeedRepeats) {
    ScenarioRun first, second;
    first.Run("autoplay 1 7\nstate\n", "--channel none --seed 7");
    second.Run("autoplay 1 7\nstate\n", "--channel none --seed 7");
    ASSERT_EQ(first.status, 0) << first.stderrText;
    ASSERT_EQ(first.answers.size(), 2u) << first.stderrText;
    const json& played = first.answers[0];
    ASSERT_EQ(played["ok"], true) << played.dump();
    ASSERT_EQ(played["levels"].size(), 1u) << played.dump();
    EXPECT_EQ(ProgressLines(first.stderrText).size(), 1u) << first.stderrText;
    // The game goes on after the command: the next level waits at the menu.
    EXPECT_EQ(first.answers[1]["runner"]["gameState"], "InitCompete");
    EXPECT_EQ(second.answers.at(0), played) << "the same seeds play the same level";
}

TEST(AutoplayScenario, ValuesItCannotPlayWithAreRefused) {
    struct Case {
        std::string args, message;
    };
    const Case cases[] = {
        {"--autoplay 0", "--autoplay 0 is not a number of levels from 1 to 100000"},
        {"--autoplay x", "--autoplay x is not a number of levels"},
        {"--autoplay 100001", "--autoplay 100001 is not a number of levels"},
    };
    for (const Case& c : cases) {
        ScenarioRun run;
        run.RunArgs(c.args);
        EXPECT_NE(run.status, 0) << c.args;
        EXPECT_TRUE(run.answers.empty()) << c.args;
        EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << c.args << ": " << run.stderrText;
    }
    ScenarioRun script;
    script.Run("state\n", "--autoplay 1");
    EXPECT_NE(script.status, 0);
    EXPECT_NE(script.stderrText.find("--autoplay plays by itself; leave out --script"), std::string::npos)
        << script.stderrText;
    ScenarioRun command;
    command.Run("autoplay\nautoplay 1 x\n", "--channel none");
    ASSERT_EQ(command.answers.size(), 2u) << command.stderrText;
    EXPECT_EQ(command.answers[0]["error"], "usage: autoplay LEVELS [SEED [CONTESTS [TIER]]]");
    EXPECT_EQ(command.answers[1]["error"], "bad seed: x");
}

TEST(AutoplayScenario, TheStateShowsTheRoadAheadAsAPlayerSeesIt) {
    ScenarioRun run;
    run.Run("wait 6\nclick Canvas/0/MenuPanel/StartBtn\nwait 2\nstate\n", "--channel none --seed 5");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 4u) << run.stderrText;
    const json& road = run.answers[3]["runner"]["road"];
    ASSERT_FALSE(road.empty());
    double last = -1e9;
    int cards = 0, money = 0;
    for (const json& item : road) {
        const double ahead = item["ahead"];
        EXPECT_GE(ahead, last) << "nearest first: " << road.dump();
        EXPECT_GE(ahead, -1.5);
        EXPECT_LE(ahead, 30);
        last = ahead;
        EXPECT_LT(item["from"].get<double>(), item["to"].get<double>()) << item.dump();
        const std::string kind = item["kind"];
        if (kind == "card") {
            ++cards;
            // The first levels offer level-2 cards only, at their road price (the price at level index 0).
            EXPECT_EQ(item["lv"], 2) << item.dump();
            EXPECT_GT(item["price"].get<int>(), 0);
        } else if (kind == "money" || kind == "bigMoney") {
            ++money;
            EXPECT_EQ(item["amount"], kind == "money" ? 150 : 300) << item.dump();
        } else {
            EXPECT_TRUE(kind == "key" || kind == "trap") << item.dump();
        }
    }
    // The first block: money on both sides, then a pair of cards side by side.
    EXPECT_GE(money, 2);
    EXPECT_EQ(cards % 2, 0) << "cards come in pairs";
    EXPECT_GE(cards, 2);
}

// SIGTERM or SIGINT in the middle of a long run: the summary of what was played says the run was stopped,
// the game saves, and the status is 0; the driver's `autoplay` answers an error saying so, as a stopped
// `wait` does. No fault either way.
TEST(AutoplayScenario, AStopSignalEndsTheRunCleanlyWithItsSummary) {
    struct Case {
        int signal;
        bool afterALevel, command;
    } cases[] = {{SIGTERM, true, false}, {SIGINT, false, false}, {SIGTERM, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.command ? " in the driver's command" : ""));
        ScenarioRun run;
        std::vector<std::string> args = {"--channel", "none",       "--seed",
                                         "5",         "--data-dir", run.dataDir().string()};
        if (!c.command) args.insert(args.begin(), {"--autoplay", "100000"});
        GameProcess g(args, run.dir / "stderr.txt", c.command);
        if (c.command) g.Send("autoplay 100000 5\n");
        // The signal comes once the bot has finished a level, or as the first level is being built.
        auto ready = [&] {
            const std::string err = g.Stderr();
            return c.afterALevel ? !ProgressLines(err).empty() : err.find("初始化游戏") != std::string::npos;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (!ready() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        g.Signal(c.signal);
        const int status = g.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << g.Stderr();
        const auto rest = g.Rest();
        ASSERT_EQ(rest.size(), 1u) << "one line on standard output: " << g.Stderr();
        const std::string name = c.signal == SIGTERM ? "SIGTERM" : "SIGINT";
        const size_t played = ProgressLines(g.Stderr()).size();
        const std::string after = " after " + std::to_string(played) + " levels";
        if (c.afterALevel) {
            EXPECT_GE(played, 1u);
        }
        const json& answer = rest[0];
        if (c.command) {
            EXPECT_EQ(answer["ok"], false);
            EXPECT_EQ(answer["error"], "autoplay stopped by " + name + after) << answer.dump();
        } else {
            EXPECT_EQ(answer["stopped"], name) << answer.dump();
            EXPECT_FALSE(answer.contains("fault")) << answer.dump();
            EXPECT_EQ(answer["levels"].size(), played);
            EXPECT_NE(g.Stderr().find("autoplay: stopped by " + name + after), std::string::npos)
                << g.Stderr();
        }
        SaveFile save(run.dataDir() / "prefs.db");
        const auto player = save.Record("PlayerData");
        ASSERT_TRUE(player) << g.Stderr();
        EXPECT_GE((*player)["Lv"].get<int>(), c.afterALevel ? 1 : 0) << "the levels won are saved";
    }
}

// The bot uses the menu's panels as a player does: with every mission of a new save past its tutorials
// made ready through the driver, it claims them in the missions panel, collects the five reward tiers, and
// puts on the character the last tier wins in the roster, all by `click`; at the next menu, with the coins
// for it, it buys the strongest character, whose tile lies below the roster's window until a drag brings
// it up.
TEST(AutoplayScenario, ClaimsReadyMissionsAndWearsTheCharacterTheyWin) {
    ScenarioRun run;
    run.Run("wait 0.5\nstate\n", "--channel none --seed 3");
    ASSERT_EQ(run.answers.size(), 2u) << run.stderrText;
    json missions = run.answers[1]["player"]["currentMissions"];
    ASSERT_EQ(missions.size(), 5u);
    for (json& m : missions) m["currentNum"] = m["targetNum"];
    // Past the tutorials, whose menus hide the panels' buttons; the menu shown anew over the flags.
    run.Run(
        "wait 0.5\nset guide.guide_Game 0\nset guide.guide_Arc1 0\nset guide.guide_Arc4 0\n"
        "set guide.guide_Fail 0\ntransition Game\nwait 3\nset player.currentMissions " +
            missions.dump() + "\nset player.coins 5000\nautoplay 2 9\nstate\n",
        "--channel none --seed 3");
    ASSERT_EQ(run.answers.size(), 11u) << run.stderrText;
    const json& played = run.answers[9];
    ASSERT_EQ(played["ok"], true) << played.dump();
    const json& menu = played["menuPanels"];
    // The five made ready, and any of the new set the levels after made ready too.
    const int tiers = menu["tiersCollected"];
    EXPECT_GE(menu["missionsClaimed"].get<int>(), 5) << menu.dump();
    EXPECT_EQ(tiers, menu["missionsClaimed"]) << "each claim opens one tier: " << menu.dump();
    EXPECT_EQ(menu["missionCharacters"], json::array({"Knight"})) << menu.dump();
    EXPECT_EQ(menu["charactersWorn"], json::array({"Knight", "King"})) << menu.dump();
    EXPECT_EQ(menu["charactersUnlocked"], json::array({"King"})) << menu.dump();
    EXPECT_EQ(menu["opened"]["roster"], 2);
    EXPECT_EQ(run.answers[10]["player"]["character"], "King");
    // Each tier paid once (the fifth of a set gives a card), the King's price paid, the levels' coins, and
    // the character upgrades the coins bought.
    int coins =
        5000 - 3000 + played["totals"]["coins"].get<int>() - played["menuPanels"]["upgradeCoins"].get<int>();
    for (int t = 0; t < tiers; ++t) coins += t % 5 == 4 ? 0 : t % 5 * 20 + 30;
    EXPECT_EQ(run.answers[10]["player"]["coins"], coins);
    EXPECT_TRUE(played["logErrors"].empty()) << played.dump();
    EXPECT_EQ(run.stderrText.find("不存在"), std::string::npos) << run.stderrText;
}
