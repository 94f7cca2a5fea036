// The HUD in battle preparation and the card library (browser and battle picker) drawn in a window under
// Xvfb, set up by the staging tool and judged by the pixels of their screenshots.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "layout_check.h"
#include "platform/render/png_io.h"

namespace fs = std::filesystem;

namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    // Pixels of the box (window pixels, origin top-left) that pass `pred`.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(const uint8_t*)>& pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(At(x, y)) ? 1 : 0;
        return n;
    }
    // Mean colourfulness (largest minus smallest channel): a card drawn in its colours against a greyed one.
    double Chroma(int x0, int y0, int x1, int y1) const {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = At(x, y);
                sum += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
            }
        return sum / ((x1 - x0) * (y1 - y0));
    }
};

bool Green(const uint8_t* p) {
    return p[1] > 150 && p[0] < 140 && p[2] < 140;
}
bool Orange(const uint8_t* p) {
    return p[0] > 220 && p[1] > 110 && p[1] < 200 && p[2] < 100;
}
bool Cream(const uint8_t* p) {
    return p[0] > 240 && p[1] > 230 && p[2] > 200;
}
bool DarkRed(const uint8_t* p) {
    return p[0] > 100 && p[0] < 180 && p[1] < 60 && p[2] < 80;
}

// Everything a staged run starts with: past the tutorials that keep the menu's buttons hidden.
const char* kPrologue =
    "wait 0.5\nset guide.guide_Game 0\nset guide.guide_Arc1 0\nset guide.guide_Arc4 0\nset guide.guide_Fail "
    "0\n";

class PanelWindow : public testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run is not installed";
        dir = fs::temp_directory_path() / ("cardrunner-panels-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    std::string Path(const char* name) const { return (dir / name).string(); }
    std::string Read(const char* name) const {
        std::ifstream f(dir / name);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // Runs the staging tool on `script` (after the prologue); the run must answer every command.
    void Run(const std::string& script) {
        std::ofstream(dir / "script.txt") << kPrologue << crtest::WithTrees(script) << "quit\n";
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string cmd = "LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS='" + std::string(asan ? asan : "") +
                          ":detect_leaks=0' xvfb-run -a -n " + std::to_string(200 + ::getpid() % 600) +
                          " -s '-screen 0 1280x1024x24' '" PANEL_STAGE "' '" + Path("script.txt") + "' '" +
                          Path("data") + "' '" CARDRUNNER_ASSETS_DIR "' >'" + Path("out.txt") + "' 2>'" +
                          Path("err.txt") + "'";
        int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read("err.txt");
        std::string out = Read("out.txt");
        ASSERT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
        crtest::ExpectNoOverlaps(out);
    }
    Shot Load(const char* name) const {
        Shot s;
        std::string error;
        EXPECT_TRUE(eng::ReadPng(Path(name), s.w, s.h, s.px, &error)) << error;
        return s;
    }
    fs::path dir;
};

TEST_F(PanelWindow, TheHudPreparesTheFirstBattleWithItsHintAndFightControls) {
    Run("transition Game\nwait 3\nclick Canvas/0/MenuPanel/StartBtn\nwait 1\nstage skip\nwait 5.5\n"
        "stage notify showFightBtn\nwait 0.3\nscreenshot " +
        Path("battle.png") + "\n");
    Shot s = Load("battle.png");
    ASSERT_EQ(s.w, 540);
    // The level title between the portraits, the two portrait rings (blue for the player, red for the boss).
    EXPECT_GT(s.Count(215, 175, 325, 210, Orange), 900);
    EXPECT_GT(s.Count(84, 156, 156, 228, [](const uint8_t* p) { return p[2] > 200 && p[0] < 120; }), 300);
    EXPECT_GT(s.Count(384, 156, 456, 228, [](const uint8_t* p) { return p[0] > 200 && p[1] < 110; }), 300);
    // The drag hint's bubble and the two buttons at the bottom.
    EXPECT_GT(s.Count(90, 520, 450, 565, Cream), 6000);
    EXPECT_GT(s.Count(90, 740, 280, 800, Green), 6000);
    EXPECT_GT(s.Count(310, 740, 480, 800, Orange), 4000);
}

TEST_F(PanelWindow, TheLibraryBrowsesFromTheMenuAndPicksInABossBattle) {
    Run("set player.Lv 4\nstage cards 101 2\nstage cards 203 1\nsave\ntransition Game\nwait 3\n"
        "click Canvas/0/MenuPanel/LeftButtons/KakuBtn\nwait 0.7\nscreenshot " +
        Path("browse.png") +
        "\nclick Canvas/3/KakuPanel/Content/BackBtn\nwait 0.5\nclick Canvas/0/MenuPanel/StartBtn\nwait 1\n"
        "stage skip\nwait 5.5\nstage power 60\npointer down 540 680\npointer up 540 680\nwait 0.7\nscreenshot " +
        Path("picker.png") + "\n");
    for (const char* name : {"browse.png", "picker.png"}) {
        SCOPED_TRACE(name);
        Shot s = Load(name);
        ASSERT_EQ(s.w, 540);
        // The blue title ribbon over the cream body.
        EXPECT_GT(s.Count(160, 70, 380, 120, [](const uint8_t* p) { return p[2] > 200 && p[0] < 140; }),
                  6000);
        EXPECT_GT(s.Count(30, 860, 510, 885, Cream), 8000);
        // The owned card is drawn in its colours; the card beside it, not owned, is greyed out.
        EXPECT_GT(s.Chroma(60, 230, 140, 330), 2 * s.Chroma(173, 230, 253, 330));
    }
    // The power display only in battle preparation.
    EXPECT_LT(Load("browse.png").Count(28, 105, 138, 147, DarkRed), 100);
    EXPECT_GT(Load("picker.png").Count(28, 105, 138, 147, DarkRed), 1500);
}

}  // namespace
