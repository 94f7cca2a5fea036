// The arcade's purchases in a window under Xvfb, judged by their screenshots: the garden's and the
// wheel's pay-in tiles on the ground with the coins still to pay, the wheel pale while it is being paid
// for; then the wheel bought by walking into its zone, and spun for a video, grown over its plot in its
// colours while its spin zone has gone.
#include <gtest/gtest.h>

#include "../support/window_game.h"

namespace {

using Shot = crtest::Screenshot;

// The tiles' golden frames and the brown figures on them.
bool FrameGold(const uint8_t* p) {
    return p[0] > 230 && p[1] > 130 && p[1] < 205 && p[2] < 90;
}
bool FigureBrown(const uint8_t* p) {
    return p[0] > 110 && p[0] < 190 && p[1] > 50 && p[1] < 120 && p[2] < 60;
}
// The disc's blue, purple and cyan segments, which nothing else of the yard around it shows.
bool SegmentCool(const uint8_t* p) {
    const int cool[3][3] = {{80, 160, 250}, {171, 110, 240}, {69, 209, 219}};
    for (auto& c : cool) {
        const int dr = p[0] - c[0], dg = p[1] - c[1], db = p[2] - c[2];
        if (dr * dr + dg * dg + db * db < 45 * 45) return true;
    }
    return false;
}
bool SpinPurple(const uint8_t* p) {
    return p[0] > 150 && p[1] < 130 && p[2] > 220;
}

class UnlockWindow : public crtest::WindowGame {
protected:
    UnlockWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 3") {}
};

TEST_F(UnlockWindow, PayInTilesShowTheirCostsAndTheBoughtWheelSpinsOverItsPlot) {
    // Two pieces of the garden built and the third begun, 20 of the wheel's 50 coins paid, 30 in the purse;
    // the avatar walks left and up the yard between the two tiles, then on into the wheel's.
    const std::string script =
        "wait 6\nset guide.guide_Game 0\nset guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\n"
        "set guide.guide_Arc4 0\nset arc.cardBandOnLock false\nset arc.decorLeftLv 2\nset arc.decorLeftCoinNum 12\n"
        "set arc.fortuneWheelCoinNum 20\nset player.coins 30\ntransition ArcadeIdle\nwait 2.5\n"
        "joystick -1 0\nwait 1.1\njoystick 0 1\nwait 0.75\njoystick 0 0\nwait 0.5\nstate\nscreenshot " +
        Path("payin.png") + "\njoystick 0 1\nwait 0.65\njoystick 0 0\nwait 6.5\nstate\nscreenshot " + Path("wheel.png") +
        "\nquit\n";
    ASSERT_EQ(Run(script), 0) << Read("err.txt");
    const std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    EXPECT_NE(out.find("\"state\":\"spinning\""), std::string::npos) << out;

    Shot payin = Load("payin.png");
    ASSERT_EQ(payin.w, 540);
    ASSERT_EQ(payin.h, 960);
    // The garden's tile at the lower left with its 18, the wheel's beside the avatar with its 30.
    EXPECT_GT(payin.Count(95, 490, 225, 578, FrameGold), 300);
    EXPECT_GT(payin.Count(95, 490, 225, 578, FigureBrown), 80);
    EXPECT_GT(payin.Count(205, 312, 312, 376, FrameGold), 120);
    EXPECT_GT(payin.Count(205, 312, 312, 376, FigureBrown), 50);
    EXPECT_LT(payin.Count(185, 115, 335, 275, SegmentCool), 200) << "a wheel still being paid for is pale";

    Shot wheel = Load("wheel.png");
    EXPECT_GT(wheel.Count(110, 40, 400, 340, SegmentCool), 6000) << "the bought wheel, grown and spinning";
    EXPECT_LT(wheel.Count(200, 330, 320, 400, SpinPurple), 30) << "a spin hides its zone";
    EXPECT_GT(wheel.Count(65, 645, 220, 760, FrameGold), 300) << "the garden's tile still asks for its coins";
}

}  // namespace
