// The save through the real executable: kills at any moment, a second instance, a save that cannot be
// written, stop signals, and damaged or empty save files.
#include <cstdlib>
#include <functional>
#include <random>

#include "game_process.h"
#include "scenario_run.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Each game started with these arguments gets the same channel and seed, so games run in turn on
// one directory differ only in the save they find there.
std::vector<std::string> Args(const fs::path& dataDir) {
    return {"--data-dir", dataDir.string(), "--channel", "none", "--seed", "7"};
}

// An unset or empty variable gives the fallback. Text that does not start with a number becomes 0
// through atoi, and 0 rounds skips the kill loop altogether.
int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Starts the game and waits until it has loaded its save.
void StartUp(GameProcess& g) {
    // Ask waits for the answer, so the state is not requested before the wait is over. A failed
    // ASSERT here leaves only this helper; the calling test runs on.
    auto a = g.Ask("wait 0.1");
    ASSERT_EQ(a["ok"], true) << a.dump() << g.Stderr();
    ASSERT_TRUE(g.Ask("state").contains("player")) << "the data is loaded once the game scene has started";
}

}  // namespace

// A script links two records (the same number in both) and saves in a loop; the game is killed at
// seeded random moments, during start-up or in the middle of the saves. After every kill the store
// passes SQLite's integrity check and the records are both old or both new, never older than the last
// save the game answered. CARDRUNNER_CRASH_ROUNDS runs more rounds (scripts/crash_soak.sh).
TEST(SaveScenario, KilledAtRandomMomentsTheLinkedRecordsAreBothOldOrBothNew) {
    const int rounds = EnvInt("CARDRUNNER_CRASH_ROUNDS", 10);
    // The seed fixes which rounds are killed in start-up and how long each delay is; where the
    // kill lands in the game's work still depends on the machine's scheduling.
    const unsigned seed = static_cast<unsigned>(EnvInt("CARDRUNNER_CRASH_SEED", 20261223));
    std::mt19937 rng(seed);
    ScenarioRun run;
    // All rounds share this one store, so each game starts on whatever the previous kill left
    // behind.
    fs::path db = run.dataDir() / "prefs.db";
    int killsInStartUp = 0, killsInSaves = 0, advanced = 0;
    int stored = 0;  // the linked value the save holds
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + " of seed " + std::to_string(seed));
        GameProcess g(Args(run.dataDir()), run.dir / "stderr.txt");
        bool inStartUp = rng() % 4 == 0;
        std::string burst;
        // The values only rise, so a larger number always means a later save. With 40 stored, the
        // burst writes 41 to 160, each as two sets and a save.
        const int first = stored + 1, last = stored + 120;
        for (int k = first; k <= last; ++k)
            burst +=
                "set player.coins " + std::to_string(k) + "\nset arc.coins " + std::to_string(k) + "\nsave\n";
        // About one round in four sends the burst without waiting for the game to load, so a delay
        // of 0 to 150 ms can end it before, during or after start-up.
        if (inStartUp) {
            g.Send("wait 0.1\n" + burst);
            usleep(std::uniform_int_distribution<useconds_t>(0, 150000)(rng));
        } else {
            // Here the save is already loaded when the burst goes out, so the shorter delay of up
            // to 30 ms aims at the saves themselves.
            StartUp(g);
            g.Send(burst);
            usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(rng));
        }
        // SIGKILL cannot be caught, so the game gets no chance to save or tidy up on its way out.
        g.Signal(SIGKILL);
        int status = g.Wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before the kill; stderr: " << g.Stderr();
        // Starts at what was already on disk: if no save is answered in this round, the store must
        // still not fall below that.
        int acked = stored;  // the value of the last save the game answered as done
        int value = first - 1;
        // The arc set is the second of each pair, so its answer gives the number both records hold
        // by then. An ok answer with none of the three keys counts as a save's. If 41 is set and
        // saved and the kill comes after 42 is set, value is 42 but acked stays 41.
        for (auto& a : g.Rest()) {
            if (a.contains("field") && a["field"] == "arc.coins") value = a["value"];
            if (a["ok"] == true && !a.contains("field") && !a.contains("time") && !a.contains("scene"))
                acked = value;
        }

        SaveFile save(db);
        ASSERT_EQ(save.Query("PRAGMA integrity_check"), "ok");
        auto player = save.Record("PlayerData"), arc = save.Record("ArcData");
        // Both records may be missing when the kill came before any save. That counts as 0, which
        // the check against acked rejects if an earlier round had stored something.
        ASSERT_EQ(player.has_value(), arc.has_value()) << "one record saved without the other";
        int now = player ? (*player)["coins"].get<int>() : 0;
        if (player) {
            EXPECT_EQ((*arc)["coins"], now) << "the records of one save were split";
        }
        // The store may be ahead of the answers, since a save can be complete before its answer
        // gets out: acked 57 with 58 on disk is fine, 56 is not.
        EXPECT_GE(now, acked) << "a save the game answered as done was lost";
        EXPECT_LE(now, last);
        if (now > stored) ++advanced;
        (acked < last && !inStartUp ? killsInSaves : killsInStartUp) += 1;
        // The next burst continues from what the disk holds, not from the last answer, so its
        // first value is new to the store.
        stored = now;
    }
    // The save loads cleanly after all of it.
    GameProcess g(Args(run.dataDir()), run.dir / "stderr.txt");
    StartUp(g);
    auto state = g.Ask("state");
    EXPECT_EQ(state["player"]["coins"], stored);
    EXPECT_EQ(state["arc"]["coins"], stored);
    g.CloseInput();
    EXPECT_EQ(g.Wait(), 0);
    EXPECT_EQ(g.Stderr().find("could not be read"), std::string::npos) << g.Stderr();
    std::cout << "crash rounds " << rounds << " (seed " << seed << "): " << killsInSaves
              << " kills among the saves, " << killsInStartUp << " during start-up or after the last save, "
              << advanced << " rounds stored newer values; every store intact and unsplit\n";
}

// The first game must still be running while the second starts, since the refusal names its
// process id. The second is sent nothing and its input stays open, so it has to end by itself.
TEST(SaveScenario, ASecondGameOnTheSameSaveRefusesToStartAndACrashLeavesNoStaleLock) {
    ScenarioRun run;
    GameProcess first(Args(run.dataDir()), run.dir / "first.txt");
    StartUp(first);
    {
        GameProcess second(Args(run.dataDir()), run.dir / "second.txt");
        int status = second.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
        EXPECT_NE(second.Stderr().find("is in use by another running game (process " +
                                       std::to_string(first.pid) + ")"),
                  std::string::npos)
            << second.Stderr();
        EXPECT_TRUE(second.Rest().empty()) << "it answers no command";
    }
    EXPECT_EQ(first.Ask("set player.coins 5")["ok"], true) << "the first game plays on";
    EXPECT_EQ(first.Ask("save")["ok"], true);
    // Killed rather than ended, so the first game cannot release anything itself. Waiting for it
    // makes sure the process is gone before the third one starts.
    first.Signal(SIGKILL);
    first.Wait();

    GameProcess third(Args(run.dataDir()), run.dir / "third.txt");
    StartUp(third);
    EXPECT_EQ(third.Ask("state")["player"]["coins"], 5);
}

TEST(SaveScenario, ASaveBlockedByAnotherProgramFailsLogsOnceAndSucceedsLater) {
    ScenarioRun run;
    GameProcess g(Args(run.dataDir()), run.dir / "stderr.txt");
    StartUp(g);
    // Fetched before the lock is taken, so that start-up's lines are out of the way when errors
    // are counted below.
    g.Ask("log");  // start-up lines
    SaveFile other(run.dataDir() / "prefs.db");
    // The exclusive transaction stays open on this second connection until the ROLLBACK, which
    // keeps the game from writing. Setting a field still works, as it needs no write to succeed.
    ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
    EXPECT_EQ(g.Ask("set player.coins 77")["ok"], true);
    for (int i = 0; i < 3; ++i) {
        auto a = g.Ask("save");
        EXPECT_EQ(a["ok"], false);
        EXPECT_NE(a.value("error", "").find("the save failed"), std::string::npos) << a.dump();
        EXPECT_NE(a.value("error", "").find("is locked by another program"), std::string::npos) << a.dump();
    }
    int errors = 0;
    auto log = g.Ask("log");
    // The comparison adds 1 for an error line and 0 for any other.
    for (auto& l : log["lines"]) errors += l["level"] == "error";
    EXPECT_EQ(errors, 1) << "one error line for the failures, not one per key or per save: " << log.dump();
    ASSERT_TRUE(other.Exec("ROLLBACK"));
    EXPECT_EQ(g.Ask("save")["ok"], true);
    // The value was set only once, before the failed saves, so finding 77 shows that a failed save
    // does not drop the change.
    EXPECT_EQ((*other.Record("PlayerData"))["coins"], 77);
    g.CloseInput();
    EXPECT_EQ(g.Wait(), 0);
}

// The game ends (quit, end of input, SIGTERM) while another program holds the save: the end tries again
// for a few seconds, then keeps the session's last changes beside the save, says so and ends with status 1;
// the next start puts them in and says what it restored. A lock let go during those seconds is waited out.
TEST(SaveScenario, AGameEndingWhileAnotherProgramHoldsTheSaveLosesNothing) {
    // The function is how the game is told to end; releasedInTime chooses between the two
    // outcomes, a normal late save or a recovery file.
    struct Case {
        const char* name;
        std::function<void(GameProcess&)> end;
        bool releasedInTime;
    } cases[] = {{"quit", [](GameProcess& g) { g.Send("quit\n"); }, false},
                 {"end of input", [](GameProcess& g) { g.CloseInput(); }, false},
                 {"SIGTERM", [](GameProcess& g) { g.Signal(SIGTERM); }, false},
                 {"lock let go while the end tries again", [](GameProcess& g) { g.CloseInput(); }, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioRun run;
        const fs::path db = run.dataDir() / "prefs.db", recovery = run.dataDir() / "prefs.db.recovery";
        {
            GameProcess g(Args(run.dataDir()), run.dir / "first.txt");
            StartUp(g);
            // 77 is saved before the lock and 4242 set after it, so the number found on disk tells
            // which of the two states was written.
            ASSERT_EQ(g.Ask("set player.coins 77")["ok"], true);
            ASSERT_EQ(g.Ask("save")["ok"], true);
            SaveFile other(db);
            ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
            EXPECT_EQ(g.Ask("set player.coins 4242")["ok"], true);
            EXPECT_EQ(g.Ask("set guide.guide_Game 0")["ok"], true)
                << "a flag written on its own while locked";
            c.end(g);
            if (c.releasedInTime) {
                // The lock is held for 1.5 seconds after the game was told to end, so its first
                // attempt meets the lock and a later one can succeed.
                usleep(1500000);
                ASSERT_TRUE(other.Exec("ROLLBACK"));
            }
            int status = g.Wait();
            ASSERT_TRUE(WIFEXITED(status)) << status;
            if (c.releasedInTime) {
                EXPECT_EQ(WEXITSTATUS(status), 0) << g.Stderr();
                EXPECT_FALSE(fs::exists(recovery));
                EXPECT_EQ((*other.Record("PlayerData"))["coins"], 4242) << "saved once the lock went";
                // Nothing was left beside the save in this case, so the restart below does not
                // apply.
                continue;
            }
            EXPECT_EQ(WEXITSTATUS(status), 1) << "a save that could not be written is no clean end";
            EXPECT_NE(g.Stderr().find("could not be written as the game ended"), std::string::npos)
                << g.Stderr();
            EXPECT_NE(g.Stderr().find("are kept in " + recovery.string()), std::string::npos) << g.Stderr();
            // Read through the connection that holds the lock, which can still query the store
            // while others are shut out.
            EXPECT_EQ((*other.Record("PlayerData"))["coins"], 77) << "the save itself was never half written";
            // The lock has to go before the next game starts, or that game would meet it too.
            ASSERT_TRUE(other.Exec("ROLLBACK"));
        }
        ASSERT_TRUE(fs::exists(recovery));
        GameProcess next(Args(run.dataDir()), run.dir / "next.txt");
        StartUp(next);
        auto state = next.Ask("state");
        EXPECT_EQ(state["player"]["coins"], 4242);
        EXPECT_EQ(state["guide"]["guide_Game"], false);
        // The next game is ended first, so that its whole error output is there to search.
        next.CloseInput();
        EXPECT_EQ(next.Wait(), 0);
        const std::string said = next.Stderr();
        EXPECT_NE(said.find("Restored "), std::string::npos) << said;
        EXPECT_NE(said.find("GuideGame"), std::string::npos) << said;
        EXPECT_NE(said.find("PlayerData"), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(recovery)) << "put in once, then gone";
    }
}

// Both stop signals, while a long wait runs and while the game waits for its next command: the run ends
// with status 0 and what was only in memory is saved.
TEST(SaveScenario, StopSignalsEndTheRunAndSave) {
    struct Case {
        int signal;
        bool duringWait;
    } cases[] = {{SIGTERM, true}, {SIGINT, true}, {SIGTERM, false}, {SIGINT, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) +
                     (c.duringWait ? " during a wait" : " between commands"));
        ScenarioRun run;
        GameProcess g(Args(run.dataDir()), run.dir / "stderr.txt");
        StartUp(g);
        EXPECT_EQ(g.Ask("set player.gems 31")["ok"], true);
        // Sent without asking for the answer, which would block the test: the wait is far too long
        // to finish, so only the signal can end it.
        if (c.duringWait) g.Send("wait 30000000\n");
        // Gives the game 200 ms to get into the wait, or back to reading commands, before the
        // signal comes.
        usleep(200000);
        g.Signal(c.signal);
        int status = g.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << g.Stderr();
        auto rest = g.Rest();
        if (c.duringWait) {
            // The interrupted wait is still answered, exactly once, as a failure that names the
            // signal.
            ASSERT_EQ(rest.size(), 1u);
            EXPECT_EQ(rest[0]["ok"], false);
            EXPECT_NE(rest[0].value("error", "").find("stopped by SIG"), std::string::npos) << rest[0].dump();
        }
        SaveFile save(run.dataDir() / "prefs.db");
        auto player = save.Record("PlayerData");
        ASSERT_TRUE(player) << g.Stderr();
        // The script never saves, so 31 can only have been written as the game ended.
        EXPECT_EQ((*player)["gems"], 31);
    }
}

TEST(SaveScenario, AnEmptySaveFileIsSaidToBeStartedAfresh) {
    ScenarioRun run;
    // ScenarioRun creates only the outer folder, so the data folder must be made before the empty
    // file can be put in it.
    fs::create_directories(run.dataDir());
    std::ofstream(run.dataDir() / "prefs.db").close();
    run.Run("wait 0.1\nstate\n", "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("was empty (0 bytes); started afresh"), std::string::npos)
        << run.stderrText;
    EXPECT_EQ(run.answers[1]["player"]["coins"], 0);
}

TEST(SaveScenario, AGameEndedBeforeStartUpLoadedItsDataTouchesNoRecord) {
    ScenarioRun run;
    run.Run("quit\n", "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    SaveFile save(run.dataDir() / "prefs.db");
    // An answer of "0" also shows that the table was created; only its rows are missing.
    EXPECT_EQ(save.Query("SELECT count(*) FROM prefs"), "0")
        << "no record loaded, seeded or saved at the end";
}

TEST(SaveScenario, JsonValuesAndRowsThatAreNotTheirNumber) {
    ScenarioRun run;
    // The first # stands inside a JSON string and must stay in the value; the second follows the
    // value and starts a comment.
    run.Run("wait 0.1\nset player.MissionRewardCardInfo {\"id\":3,\"name\":\"x # y\"}  # a comment\nsave\n",
            "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(run.answers[1]["value"]["id"], 3) << run.answers[1].dump();
    EXPECT_EQ(run.answers[1]["value"]["name"], "x # y");
    {
        SaveFile save(run.dataDir() / "prefs.db");
        EXPECT_EQ((*save.Record("PlayerData"))["MissionRewardCardInfo"]["name"], "x # y");
        // Puts a row typed as int but holding text into the store while no game is running; the
        // next run on the same folder reads it.
        ASSERT_TRUE(save.Exec("INSERT INTO prefs VALUES ('GuideIndex', 'int', 'three')"));
    }
    run.Run("prefs\n", "--channel none");
    ASSERT_EQ(run.answers.size(), 1u) << run.stderrText;
    EXPECT_EQ(run.answers[0]["ok"], true);
    EXPECT_EQ(run.answers[0]["prefs"]["GuideIndex"], "three");
    // The bad row does not make the command fail: its text is shown as it stands and its key is
    // listed apart.
    EXPECT_EQ(run.answers[0]["notNumbers"], json::parse(R"(["GuideIndex"])"));
}

TEST(SaveScenario, AReaderThatGoesAwayEndsTheRunAndItSaves) {
    ScenarioRun run;
    GameProcess g(Args(run.dataDir()), run.dir / "stderr.txt");
    StartUp(g);
    EXPECT_EQ(g.Ask("set player.keys 12")["ok"], true);
    // This is the test's end of the game's output pipe; with it closed, the game's next write to
    // it fails.
    close(g.out);  // as `cardrunner ... | head -1` does
    g.out = -1;
    std::string more;
    for (int i = 0; i < 100; ++i) more += "state\n";
    // The hundred commands make the game write answers nobody reads. Its input stays open, so the
    // run ends because of the lost reader and not at end of input.
    g.Send(more);
    int status = g.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << g.Stderr();
    SaveFile save(run.dataDir() / "prefs.db");
    auto player = save.Record("PlayerData");
    ASSERT_TRUE(player);
    EXPECT_EQ((*player)["keys"], 12);
}
