// The desktop game in a window under Xvfb: driven by scripts and judged by the pixels of its screenshots.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "../support/window_game.h"
#include "layout_check.h"
#include "platform/app/desktop_runner.h"
#include "platform/prefs/prefs.h"

namespace fs = std::filesystem;
using eng::Rect;
using eng::Vector2;

namespace {

TEST(LetterboxTest, TheCanvasKeepsItsAspectCentredInAnyWindow) {
    struct Case {
        int w, h;
        Rect expected;
    };
    const Vector2 aspect(1080, 1920);
    for (Case c : {Case{540, 960, {0, 0, 540, 960}}, Case{1000, 960, {230, 0, 540, 960}},
                   Case{540, 1200, {0, 120, 540, 960}}, Case{1080, 1920, {0, 0, 1080, 1920}},
                   Case{300, 300, {65, 0, 169, 300}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(eng::LetterboxViewport(c.w, c.h, aspect), c.expected);
    }
    // The top-left pixel of the game area is the top-left of the screen the game sees (origin bottom-left).
    Rect v = eng::LetterboxViewport(1000, 960, aspect);
    Vector2 s = eng::WindowToScreen({230, 0}, 960, v);
    EXPECT_EQ(s, Vector2(0, 960));
    EXPECT_EQ(eng::WindowToScreen({500, 480}, 960, v), Vector2(270, 480));
}

using Image = crtest::Screenshot;

bool Near(const uint8_t* p, int r, int g, int b, int tolerance = 6) {
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
           std::abs(p[2] - b) <= tolerance;
}

class WindowRun : public crtest::WindowGame {
protected:
    WindowRun() : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "'") {}
    Image Shot(const char* name) const { return Load(name); }
};

TEST_F(WindowRun, LoadingPanelShowsItsAnimatedIndicatorOverTheFirstScene) {
    std::string script =
        "wait 1\nscreenshot " + Path("a.png") + "\nwait 0.3\nscreenshot " + Path("b.png") + "\nquit\n";
    ASSERT_EQ(Run(crtest::WithTrees(script), "--channel none"), 0) << Read("err.txt");
    crtest::ExpectNoOverlaps(Read("out.txt"));
    std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    Image a = Shot("a.png"), b = Shot("b.png");
    ASSERT_EQ(a.w, 540);
    ASSERT_EQ(a.h, 960);
    // The panel's backdrop fills the window; its title is drawn in gold.
    EXPECT_TRUE(Near(a.At(10, 10), 28, 36, 64)) << int(a.At(10, 10)[0]) << "," << int(a.At(10, 10)[1]);
    EXPECT_TRUE(Near(a.At(530, 950), 28, 36, 64));
    auto gold = [](const uint8_t* p) { return p[0] > 200 && p[1] > 150 && p[2] < 150; };
    EXPECT_GT(a.Count(100, 330, 440, 430, gold), 1500);
    // The gems in their row are blue, and they change size from one shot to the next.
    auto blue = [](const uint8_t* p) { return p[2] > 200 && p[0] < 160; };
    int blueA = a.Count(120, 630, 420, 710, blue), blueB = b.Count(120, 630, 420, 710, blue);
    EXPECT_GT(blueA, 200);
    EXPECT_GT(blueB, 100);
    int changed = 0;
    for (int y = 630; y < 710; ++y)
        for (int x = 120; x < 420; ++x)
            changed += Near(a.At(x, y), b.At(x, y)[0], b.At(x, y)[1], b.At(x, y)[2], 30) ? 0 : 1;
    EXPECT_GT(changed, 200) << "the indicator does not move";
    // Nothing of the panel is outside its rows: the band between title and gems is plain backdrop.
    EXPECT_EQ(a.Count(0, 450, 540, 600, [](const uint8_t* p) { return !Near(p, 28, 36, 64); }), 0);
}

TEST_F(WindowRun, TransitionBackdropFadesInAndOutAroundASceneChange) {
    std::string script = "wait 2.8\nscreenshot " + Path("before.png") +
                         "\ntransition Game\nwait 0.25\nscreenshot " + Path("mid.png") +
                         "\nwait 0.3\nscreenshot " + Path("full.png") + "\nwait 1.6\nscreenshot " +
                         Path("after.png") + "\nquit\n";
    ASSERT_EQ(Run(crtest::WithTrees(script), "--channel none"), 0) << Read("err.txt");
    crtest::ExpectNoOverlaps(Read("out.txt"));
    std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    auto luminance = [](const Image& img) {
        long sum = 0;
        for (int y = 100; y < img.h - 100; y += 7)
            for (int x = 50; x < img.w - 50; x += 7) {
                const uint8_t* p = img.At(x, y);
                sum += p[0] + p[1] + p[2];
            }
        return sum;
    };
    Image before = Shot("before.png"), mid = Shot("mid.png"), full = Shot("full.png"),
          after = Shot("after.png");
    long lBefore = luminance(before), lMid = luminance(mid), lFull = luminance(full),
         lAfter = luminance(after);
    // Opaque black at the end of the fade-in; part-way darker than the scene; the scene again afterwards.
    EXPECT_TRUE(Near(full.At(270, 480), 0, 0, 0, 3));
    EXPECT_LT(lFull, lMid);
    EXPECT_LT(lMid, lBefore * 6 / 10) << "halfway through the out-quad fade the backdrop is mostly opaque";
    EXPECT_GT(lAfter, lBefore * 9 / 10);
}

TEST_F(WindowRun, LaunchNoticeDrawsChineseGlyphsNotBoxes) {
    std::string script = "wait 0.5\nscreenshot " + Path("notice.png") + "\n";
    ASSERT_EQ(Run(crtest::WithTrees(script), "--channel xiaomi"), 0) << Read("err.txt");
    crtest::ExpectNoOverlaps(Read("out.txt"));
    Image img = Shot("notice.png");
    ASSERT_EQ(img.w, 540);
    EXPECT_TRUE(Near(img.At(10, 10), 250, 247, 240));
    auto dark = [](const uint8_t* p) { return p[0] < 110 && p[1] < 110 && p[2] < 130; };
    EXPECT_GT(img.Count(40, 300, 500, 560, dark), 3000);
    // The first line, found by its ink: real glyphs give columns of many different ink heights, while boxes
    // for missing glyphs give two (their sides and their top and bottom edges).
    int top = -1, bottom = -1;
    for (int y = 300; y < 560 && bottom < 0; ++y) {
        bool ink = img.Count(40, y, 500, y + 1, dark) > 0;
        if (ink && top < 0) top = y;
        if (!ink && top >= 0) bottom = y;
    }
    ASSERT_GT(top, 0);
    ASSERT_GT(bottom - top, 12) << "the first line is " << bottom - top << " pixels high";
    std::set<int> heights;
    for (int x = 40; x < 500; ++x)
        if (int n = img.Count(x, top, x + 1, bottom, dark)) heights.insert(n);
    EXPECT_GE(heights.size(), 10u);
}

TEST_F(WindowRun, TermSignalEndsTheRunCleanly) {
    // A run waiting for commands on standard input is stopped with SIGTERM and still shuts down normally.
    std::ofstream(dir / "term.sh") << "mkfifo '" << Path("fifo") << "'\n"
                                   << "'" << CARDRUNNER_EXE << "' --script - --channel none --data-dir '"
                                   << Path("data") << "' --assets '" CARDRUNNER_ASSETS_DIR "' <'"
                                   << Path("fifo") << "' >'" << Path("out.txt") << "' 2>'" << Path("err.txt")
                                   << "' &\n"
                                   << "pid=$!\nexec 7>'" << Path("fifo") << "'\necho 'wait 1' >&7\n"
                                   << "for i in $(seq 100); do grep -q time '" << Path("out.txt")
                                   << "' && break; sleep 0.1; done\n"
                                   << "kill -TERM $pid\nwait $pid\necho $? >'" << Path("status.txt") << "'\n";
    std::string cmd = crtest::WindowEnv() + crtest::XvfbRun() + "sh '" + Path("term.sh") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_NE(Read("out.txt").find("\"time\":1.0"), std::string::npos) << Read("err.txt");
    EXPECT_EQ(Read("status.txt"), "0\n") << Read("err.txt");
    // The entry component's end saved the progress.
    std::string error;
    auto store = eng::SqlitePrefs::Open(Path("data") + "/prefs.db", &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_TRUE(store->HasKey("PlayerData"));
}

TEST(NoDisplayTest, WithoutADisplayTheRunNamesHeadlessAndFails) {
    auto err = fs::temp_directory_path() / ("cardrunner-nodisplay-" + std::to_string(::getpid()) + ".txt");
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + std::string(CARDRUNNER_EXE) +
                      "' --data-dir /nonexistent-unused 2>'" + err.string() + "' </dev/null >/dev/null";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    std::ifstream f(err);
    std::string text{std::istreambuf_iterator<char>(f), {}};
    fs::remove(err);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}

}  // namespace

namespace {

// The share of pixels in a box that pass `pred`.
template <class Pred>
double Share(const Image& img, int x0, int y0, int x1, int y1, Pred pred) {
    return static_cast<double>(img.Count(x0, y0, x1, y1, pred)) / ((x1 - x0) * (y1 - y0));
}

bool Green(const uint8_t* p) {
    return p[1] > 150 && p[0] < 150 && p[2] < 150;
}
bool Orange(const uint8_t* p) {
    return p[0] > 200 && p[1] > 90 && p[1] < 200 && p[2] < 110;
}
bool Gold(const uint8_t* p) {
    return p[0] > 200 && p[1] > 150 && p[2] < 110;
}
bool Blue(const uint8_t* p) {
    return p[2] > 180 && p[0] < 130;
}
bool White(const uint8_t* p) {
    return p[0] > 225 && p[1] > 225 && p[2] > 225;
}

}  // namespace

TEST_F(WindowRun, MainMenuLevelStripVideoOverlayAndCurrencyBarAreWhereTheLayoutPutsThem) {
    std::string script =
        "wait 3\nscreenshot " + Path("new.png") +
        "\nset guide.guide_Game 0\nset guide.guide_Arc1 0\nset guide.guide_Arc4 0\n"
        "set guide.guide_Fail 0\nset player.coins 1234\nset player.Lv 6\ntransition Game\nwait 2.5\n"
        "screenshot " +
        Path("menu.png") + "\nclick Canvas/0/MenuPanel/RewardBtn\nwait 1\nscreenshot " + Path("video.png") +
        "\nvideo cancel\nclick Canvas/0/MenuPanel/StartBtn\nwait 0.5\nscreenshot " + Path("bar.png") +
        "\nquit\n";
    ASSERT_EQ(Run(crtest::WithTrees(script), "--channel none --video-seconds 10"), 0) << Read("err.txt");
    crtest::ExpectNoOverlaps(Read("out.txt"));
    std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    Image fresh = Shot("new.png"), menu = Shot("menu.png"), video = Shot("video.png"), bar = Shot("bar.png");
    ASSERT_EQ(menu.w, 540);
    // The big green start button near the bottom, its white label inside, the orange level title up top.
    EXPECT_GT(Share(menu, 120, 755, 420, 835, Green), 0.45);
    EXPECT_GT(Share(menu, 170, 770, 370, 820, White), 0.08) << "the start label";
    EXPECT_GT(Share(menu, 140, 135, 400, 195, Orange), 0.5);
    EXPECT_GT(Share(menu, 170, 145, 370, 185, White), 0.08) << "the level title's text";
    // The coin of the counter in the top-right pill and the purple video bonus button above the start.
    EXPECT_GT(Share(menu, 325, 35, 365, 75, Gold), 0.5);
    EXPECT_GT(Share(menu, 180, 655, 360, 705,
                    [](const uint8_t* p) { return p[2] > 180 && p[0] > 120 && p[0] < p[2] && p[1] < p[0]; }),
              0.3);
    // With the tutorials done, the side buttons stand in their columns; a new player sees none of them.
    EXPECT_GT(Share(menu, 25, 320, 95, 375, Blue), 0.3) << "card library button";
    EXPECT_LT(Share(fresh, 25, 320, 95, 375, Blue), 0.1) << "only the sky behind, no button";
    EXPECT_GT(Share(fresh, 330, 780, 380, 840,
                    [](const uint8_t* p) { return p[0] > 220 && p[1] > 180 && p[2] > 150; }),
              0.3)
        << "the tutorial hand on the start button";
    // The level strip: blue level discs, the red boss disc at its end, the current (second) node shining.
    for (int x : {125, 270, 342}) EXPECT_GT(Share(menu, x - 12, 240, x + 12, 264, Blue), 0.2) << x;
    EXPECT_GT(Share(menu, 395, 230, 435, 240, [](const uint8_t* p) { return p[0] > 150 && p[1] < 90; }), 0.3);
    auto glow = [](const Image& img, int x) {
        return Share(img, x - 10, 283, x + 10, 291,
                     [](const uint8_t* p) { return p[0] > 45 && p[0] + 70 > p[2]; });  // warm, over any sky
    };
    EXPECT_GT(glow(menu, 197), glow(menu, 270) + 0.2) << "the current node shines";
    // The video stand-in dims everything under it and shows its ring and its close button.
    EXPECT_LT(Share(video, 120, 755, 420, 835, Green), 0.05);
    EXPECT_GT(Share(video, 255, 713, 285, 720,
                    [](const uint8_t* p) { return p[0] > 200 && p[1] > 150 && p[2] < 120; }),
              0.4)
        << "the count-down ring";
    EXPECT_GT(Share(video, 470, 60, 500, 90, [](const uint8_t* p) { return p[0] > 200 && p[1] < 110; }), 0.3);
    // Running: the menu is gone; the bar at the top holds the money and a row of card sockets.
    EXPECT_LT(Share(bar, 120, 755, 420, 835, Green), 0.01);
    EXPECT_GT(Share(bar, 160, 20, 200, 60, Gold), 0.5);
    int sockets = 0;
    for (int i = 0; i < 10; ++i) {
        int x = 40 + i * 51;
        // A socket is a pane over whatever the camera shows: it differs from the gap beside it.
        const uint8_t* gap = bar.At(x + 25, 127);
        sockets +=
            Share(bar, x - 12, 122, x + 12, 132, [gap](const uint8_t* p) {
                return std::abs(p[0] - gap[0]) + std::abs(p[1] - gap[1]) + std::abs(p[2] - gap[2]) > 30;
            }) > 0.8;
    }
    EXPECT_EQ(sockets, 10);
}

// The first level through the camera: the main menu over the road, then the run with a card pair ahead.
TEST_F(WindowRun, MenuOverTheRoadThenTheRunWithACardPairAhead) {
    std::string script = "wait 6\nscreenshot " + Path("menu.png") +
                         "\nclick Canvas/0/MenuPanel/StartBtn\nwait 1.5\nscreenshot " + Path("run.png") +
                         "\nquit\n";
    ASSERT_EQ(Run(crtest::WithTrees(script), "--channel none --seed 5"), 0) << Read("err.txt");
    crtest::ExpectNoOverlaps(Read("out.txt"));
    std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    Image menu = Shot("menu.png"), run = Shot("run.png");
    ASSERT_EQ(run.w, 540);
    ASSERT_EQ(run.h, 960);
    // The road's blue-grey asphalt.
    auto asphalt = [](const uint8_t* p) {
        return p[0] > 80 && p[0] < 150 && p[1] > p[0] + 4 && p[1] < p[0] + 26 && p[2] > p[0] + 25 &&
               p[2] < p[0] + 60;
    };
    auto green = [](const uint8_t* p) { return p[1] > 160 && p[0] < 130 && p[2] < 130; };
    // The menu: the road runs up the middle behind the panel, the start button is green at the bottom.
    EXPECT_GT(menu.Count(200, 420, 340, 540, asphalt), 4000);
    EXPECT_GT(menu.Count(140, 760, 400, 820, green), 6000);
    // The run: the road under the runner, the runner's red cap, the pair's framed faces and their price tags.
    EXPECT_GT(run.Count(120, 780, 420, 940, asphalt), 20000);
    auto cap = [](const uint8_t* p) { return p[0] > 170 && p[1] < 70 && p[2] < 70; };
    EXPECT_GT(run.Count(210, 540, 330, 640, cap), 1000);
    // The first frame of the card frames, wood: warm browns, red over green over blue.
    auto frame = [](const uint8_t* p) { return p[0] > 110 && p[0] > p[1] + 12 && p[1] > p[2] + 12; };
    EXPECT_GT(run.Count(170, 280, 260, 390, frame), 300) << "the left card's frame";
    EXPECT_GT(run.Count(280, 280, 370, 390, frame), 300) << "the right card's frame";
    auto tag = [](const uint8_t* p) {
        bool red = p[0] > 200 && p[1] < 90 && p[2] < 90;
        bool grn = p[1] > 170 && p[0] < 110 && p[2] < 130;
        return red || grn;
    };
    EXPECT_GT(run.Count(170, 220, 260, 300, tag), 200) << "the left card's price tag";
    EXPECT_GT(run.Count(280, 220, 370, 300, tag), 200) << "the right card's price tag";
}
