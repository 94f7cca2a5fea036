// The automation driver's own commands: words, numbers, the store listing, stop signals and long waits.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/app/app.h"
#include "platform/app/stop_signal.h"
#include "platform/core/core.h"
#include "platform/prefs/prefs.h"

namespace eng {
namespace {

using nlohmann::json;

// Checks the automation driver from its command line to its JSON answer: how a line splits into
// words, which numbers are refused, how long waits stop or report, and how stored preferences are
// listed. The Driver fixture swaps frame stepping for a counter, so long stretches of game time
// pass without a real frame. The stop signal and the installed preferences outlive a test's own
// objects, so the tests that set them put them back.
struct SplitCase {
    const char* line;
    std::vector<std::string> words;
    bool ok = true;
};

TEST(SplitCommandLine, WordsQuotesJsonAndComments) {
    // Quotes around a word are dropped, but a value in braces or brackets stays one word with its
    // text untouched, spaces, quotes and # included. A # opens a comment only where a word would
    // start, so a#b is kept whole; an unclosed quote or brace refuses the line.
    const SplitCase cases[] = {
        {"wait 1", {"wait", "1"}},
        {"  set player.character \"骑士 Knight\"  ", {"set", "player.character", "骑士 Knight"}},
        {R"(set player.character "say \"hi\" \\ ok")", {"set", "player.character", R"(say "hi" \ ok)"}},
        {R"(set player.MissionRewardCardInfo {"id":3,"name":"x"})",
         {"set", "player.MissionRewardCardInfo", R"({"id":3,"name":"x"})"}},
        {R"(set p.x {"name": "a b # c", "list": [1, {"q": "]"}]} # note)",
         {"set", "p.x", R"({"name": "a b # c", "list": [1, {"q": "]"}]})"}},
        {R"(set p.s [true, false])", {"set", "p.s", "[true, false]"}},
        {"# only a comment", {}},
        {"state # trailing", {"state"}},
        {"find a#b", {"find", "a#b"}},
        {"set p.x {\"open\": 1", {}, false},
        {"set p.x \"open", {}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words;
        EXPECT_EQ(SplitCommandLine(c.line, words), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(words, c.words) << c.line;
        }
    }
}

class Driver : public testing::Test {
protected:
    void SetUp() override {
        ctx.log().SetEcho(false);
        driver.stepFrame = [this] {
            ++frames;
            if (frames == stopAtFrame) RequestStop(SIGTERM);
        };
        driver.progress = [this](const std::string& line) { progress.push_back(line); };
    }
    // A signal left set would end the waits of tests that run later in the same process.
    void TearDown() override { RequestStop(0); }
    json Run(const std::string& line) {
        // Parsing without exceptions turns a malformed answer into a failed check that names the
        // line, not an aborted test.
        auto answer = json::parse(driver.Execute(line), nullptr, false);
        EXPECT_TRUE(answer.is_object()) << line;
        return answer;
    }

    Context ctx;
    AutomationDriver driver{ctx};
    long long frames = 0, stopAtFrame = -1;
    std::vector<std::string> progress;
};

TEST_F(Driver, NumbersOutOfRangeAreRefusedNamingTheLimit) {
    // The line is a std::string so that the NUL cases can give an explicit length and keep what
    // follows the NUL: 8 characters, the NUL and 7 more make 16. The error need only be contained
    // in the answer's text. 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits.
    struct Case {
        std::string line;
        const char* error;
    } cases[] = {
        {"wait 1e9", "seconds out of range: 1e9 (from 0 to 33000000)"},
        // A NUL byte would end the number early and hide the rest.
        {std::string("wait 0.1\0garbage", 16), "a NUL byte in the line (byte 9); a command line is text"},
        {std::string("frames 2\0", 9), "a NUL byte in the line (byte 9)"},
        {"wait 1e400", "seconds out of range"},
        {"wait -0.5", "seconds out of range: -0.5 (from 0 to 33000000)"},
        {"wait inf", "seconds out of range"},
        {"wait nan", "bad seconds: nan"},
        {"wait 2s", "bad seconds: 2s"},
        {"frames 4294967297", "frame count out of range: 4294967297 (from 0 to 2000000000)"},
        {"frames 99999999999999999999", "frame count out of range"},
        {"frames -1", "frame count out of range: -1 (from 0 to 2000000000)"},
        {"frames 1.5", "bad frame count: 1.5"},
        {"pointer down 1e30 5", "x out of range: 1e30 (from -100000 to 100000)"},
        {"drag 0 0 10 10 1e12", "seconds out of range"},
        {"joystick 0 1e9", "y out of range: 1e9 (from -1000 to 1000)"},
    };
    for (const auto& c : cases) {
        auto answer = Run(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos)
            << c.line << ": " << answer.dump();
    }
    EXPECT_EQ(frames, 0) << "a refused number advances nothing";
    EXPECT_EQ(Run("frames 3")["ok"], true);
    EXPECT_EQ(frames, 3);
}

TEST_F(Driver, AStopSignalEndsALongWaitAtTheNextFrame) {
    // At 60 frames a second, frame 120 ends second 2. The request arrives inside that frame, so
    // the wait must notice it before stepping frame 121.
    stopAtFrame = 120;
    auto answer = Run("wait 30000000");
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], "stopped by SIGTERM after 2 of 30000000 s");
    EXPECT_EQ(frames, 120);
    EXPECT_TRUE(driver.quitRequested()) << "the run ends and saves";
}

TEST_F(Driver, WaitsOverAMinuteReportTheirProgressOnTheSide) {
    EXPECT_EQ(Run("wait 60")["ok"], true);
    EXPECT_TRUE(progress.empty()) << "a minute is not long";
    // Reports come every 60 seconds of game time and not at the end: 60, 120 and on to 540 make 9
    // lines.
    EXPECT_EQ(Run("wait 600")["ok"], true);
    ASSERT_EQ(progress.size(), 9u);
    EXPECT_EQ(progress.front(), "wait: 60 of 600 s of game time (10%)");
    EXPECT_EQ(progress.back(), "wait: 540 of 600 s of game time (90%)");
}

TEST(StopSignal, SigintAndSigtermAreRequestsToStop) {
    InstallStopHandlers();
    for (int sig : {SIGINT, SIGTERM}) {
        RequestStop(0);
        ASSERT_FALSE(StopRequested());
        // raise returns only after the handler has run, so the request can be checked on the next
        // line.
        raise(sig);
        EXPECT_TRUE(StopRequested());
        EXPECT_EQ(StopSignal(), sig);
    }
    RequestStop(0);
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
}

TEST(DriverPrefs, RowsThatAreNotTheirNumberAreListedAsTextAndFlagged) {
    auto file =
        std::filesystem::temp_directory_path() / ("cardrunner-driver-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(file);
    Context ctx;
    ctx.log().SetEcho(false);
    {
        std::string error;
        auto store = SqlitePrefs::Open(file.string(), &error);
        ASSERT_TRUE(store) << error;
        store->SetInt("count", 5);
        store->SetFloat("volume", 0.5f);
        // A NaN written by the store itself is listed as the text nan but not flagged, unlike the
        // rows inserted below.
        store->SetFloat("nanf", NAN);
        store->SetString("text", "12");
        PlayerPrefs::Install(std::move(store));
    }
    // Rows a hand edit or another program left behind.
    sqlite3* db = nullptr;
    // Opens the same file beside the store, because the typed setters cannot write a row whose
    // text does not match its declared type.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES ('badInt', 'int', 'abc'), ('hugeInt', 'int', "
                           "'99999999999999999999'), ('badFloat', 'float', '1.5x')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    AutomationDriver driver(ctx);
    auto answer = json::parse(driver.Execute("prefs"));
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answer["prefs"], json::parse(R"({"badFloat":"1.5x","badInt":"abc","count":5,
        "hugeInt":"99999999999999999999","nanf":"nan","text":"12","volume":0.5})"));
    EXPECT_EQ(answer["notNumbers"], json::parse(R"(["badFloat","badInt","hugeInt"])"));
    PlayerPrefs::Install(nullptr);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace eng
