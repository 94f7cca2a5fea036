// The arcade yard in a window under Xvfb, judged by its screenshot: the avatar walked onto the main pile
// with the joystick and on with a stack of collect points on its back, the pile beside it, the lawn, and
// the arcade panel's counters and leave button.
#include <gtest/gtest.h>

#include "../support/window_game.h"

namespace {

using Shot = crtest::Screenshot;

bool CubeBlue(const uint8_t* p) {
    return p[2] > 200 && p[1] > 140 && p[0] < 150;
}
bool Lawn(const uint8_t* p) {
    return p[1] > p[0] + 40 && p[1] > p[2] + 50;
}
bool ButtonGreen(const uint8_t* p) {
    return p[1] > 160 && p[0] < 150 && p[2] < 150;
}
bool CapRed(const uint8_t* p) {
    return p[0] > 190 && p[1] < 80 && p[2] < 80;
}
bool Dark(const uint8_t* p) {
    return p[0] < 90 && p[1] < 90 && p[2] < 120;
}

class ArcadeWindow : public crtest::WindowGame {
protected:
    ArcadeWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 3") {}
};

TEST_F(ArcadeWindow, TheAvatarCarriesAStackAcrossTheYardUnderTheArcadePanel) {
    const std::string script =
        "wait 6\nset guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\nset "
        "guide.guide_Arc4 0\n"
        "set arc.oriPointNum 14\ntransition ArcadeIdle\nwait 2\n"
        "joystick -0.62 0.9\nwait 0.9\njoystick 0 0\nwait 1.5\n"
        "joystick 0.1 1\nwait 0.4\njoystick 0 0\nwait 1\nstate\nscreenshot " +
        Path("yard.png") + "\nquit\n";
    ASSERT_EQ(Run(script), 0) << Read("err.txt");
    const std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    EXPECT_NE(out.find("\"carried\":3"), std::string::npos) << out;
    Shot yard = Load("yard.png");
    ASSERT_EQ(yard.w, 540);
    ASSERT_EQ(yard.h, 960);

    // The camera keeps the avatar in the middle: its red cap, and the blue stack rising on its back.
    EXPECT_GT(yard.Count(235, 360, 305, 420, CapRed), 600);
    EXPECT_GT(yard.Count(240, 415, 290, 490, CubeBlue), 300) << "no stack on the back";
    // The rest of the pile on its pallet to the lower left, on the lawn.
    EXPECT_GT(yard.Count(140, 480, 250, 560, CubeBlue), 1500);
    EXPECT_GT(yard.Count(0, 620, 540, 740, Lawn), 15000);
    // The panel: the coin counter's dark bar at the top left, the green leave button at the bottom right.
    EXPECT_GT(yard.Count(20, 30, 200, 80, Dark), 3000);
    EXPECT_GT(yard.Count(365, 855, 515, 912, ButtonGreen), 4000);
}

}  // namespace
