// The result panels in a window under Xvfb: a won level's card overlay and wheel, and a lost level's
// panel, judged by the colours where the layout puts them.
#include <gtest/gtest.h>

#include "../../support/window_game.h"

namespace {

using Shot = crtest::Screenshot;

bool Purple(const uint8_t* p) {
    return p[2] > 150 && p[0] > 60 && p[0] < 180 && p[1] < 110;
}
bool Gold(const uint8_t* p) {
    return p[0] > 220 && p[1] > 170 && p[2] < 140;
}
bool Red(const uint8_t* p) {
    return p[0] > 200 && p[1] < 120 && p[2] < 110;
}
bool Blue(const uint8_t* p) {
    return p[2] > 200 && p[0] < 120 && p[1] > 100;
}
bool Green(const uint8_t* p) {
    return p[1] > 170 && p[0] < 130 && p[2] < 140;
}
bool Orange(const uint8_t* p) {
    return p[0] > 220 && p[1] > 110 && p[1] < 190 && p[2] < 90;
}

class ResultsWindow : public crtest::WindowGame {
protected:
    ResultsWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 5") {}
};

}  // namespace

TEST_F(ResultsWindow, TheWonLevelsCardsAndWheelAndTheLostLevelsButtonsAreDrawnWhereTheLayoutPutsThem) {
    // The lost level first; its restart button leads to the next try, which is won.
    const std::string panel = "Canvas/1/FinishSuccessPanel/";
    const std::string start = "click Canvas/0/MenuPanel/StartBtn\nwait 1\n";
    const std::string script = "wait 3\n" + start + "result fail\nwait 1.5\nscreenshot " + Path("fail.png") +
                               "\nclick Canvas/3/FinishFailPanel/Window/HomeBtn\nwait 2\n" + start +
                               "result win\nwait 1.6\nscreenshot " + Path("overlay.png") + "\nclick " +
                               panel + "RewardMask/RewardContent/RewardCancel\nwait 1.5\nscreenshot " +
                               Path("wheel.png") + "\nquit\n";
    ASSERT_EQ(Run(script), 0) << Read("err.txt");
    const std::string out = Read("out.txt");
    ASSERT_EQ(out.find("\"ok\":false"), std::string::npos) << out;

    // Three purple card backs side by side, each with its gold star.
    Shot overlay = Load("overlay.png");
    ASSERT_EQ(overlay.w, 540);
    for (int card = 0; card < 3; ++card) {
        const int x0 = 35 + card * 165;
        SCOPED_TRACE(card);
        EXPECT_GT(overlay.Count(x0, 330, x0 + 140, 520, Purple), 8000);
        EXPECT_GT(overlay.Count(x0 + 30, 380, x0 + 110, 470, Gold), 800);
    }

    // The wheel: the red 5X sector between purple 3X and blue 2X ones; the green claim button under it;
    // the red ribbon of the title above the window.
    Shot wheel = Load("wheel.png");
    EXPECT_GT(wheel.Count(230, 440, 310, 520, Red), 700);
    EXPECT_GT(wheel.Count(120, 440, 250, 600, Purple) + wheel.Count(290, 440, 420, 600, Purple), 1200);
    EXPECT_GT(wheel.Count(110, 500, 230, 600, Blue) + wheel.Count(310, 500, 430, 600, Blue), 4000);
    EXPECT_GT(wheel.Count(115, 690, 425, 790, Green), 9000);
    EXPECT_GT(wheel.Count(120, 110, 420, 220, Red), 15000);

    // The lost level: the green revive button, orange upgrade and blue arcade side by side.
    Shot fail = Load("fail.png");
    EXPECT_GT(fail.Count(100, 460, 440, 560, Green), 15000);
    EXPECT_GT(fail.Count(95, 575, 260, 655, Orange), 2700);
    EXPECT_GT(fail.Count(280, 575, 445, 655, Blue), 6000);
    EXPECT_LT(fail.Count(95, 575, 260, 655, Blue), 500);
}
