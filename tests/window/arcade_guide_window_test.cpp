// The arcade guide's line in a window under Xvfb: on the fourth visit's tutorial the line lies on the
// ground from the avatar's feet towards the monster band's pay-in zone, its orange chevrons and yellow dots
// up and to the right of the avatar; with the tutorial done the same view has none of them.
#include <gtest/gtest.h>

#include "../support/window_game.h"

namespace {

using Shot = crtest::Screenshot;

bool ChevronOrange(const uint8_t* p) {
    return p[0] > 215 && p[1] > 90 && p[1] < 175 && p[2] < 90;
}
bool DotYellow(const uint8_t* p) {
    return p[0] > 225 && p[1] > 175 && p[2] < 110;
}

class ArcadeGuideWindow : public crtest::WindowGame {
protected:
    ArcadeGuideWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 3") {}
};

TEST_F(ArcadeGuideWindow, TheLineLeadsFromTheAvatarTowardsItsTarget) {
    const std::string script =
        "wait 6\nset guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\nset player.Lv 3\n"
        "transition ArcadeIdle\nwait 2\nclick Canvas/1/ArcadeIdlePanel/TotPanel/Card/ConfirmBtn\nwait 1.2\n"
        "state\nscreenshot " + Path("line.png") + "\nset guide.guide_Arc4 0\nwait 0.2\nstate\nscreenshot " +
        Path("done.png") + "\nquit\n";
    ASSERT_EQ(Run(script), 0) << Read("err.txt");
    const std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    EXPECT_NE(out.find("\"line\":true,\"target\":\"MonsterBandPayIn\""), std::string::npos) << out;
    Shot line = Load("line.png"), done = Load("done.png");
    ASSERT_EQ(line.w, 540);
    ASSERT_EQ(line.h, 960);
    // The chevrons and the trail of dots between the avatar (the middle of the view) and the band above
    // and to its right.
    const int chevrons = line.Count(270, 300, 400, 420, ChevronOrange);
    const int dots = line.Count(280, 340, 360, 430, DotYellow);
    EXPECT_GT(chevrons, 2500);
    EXPECT_GT(dots, 150);
    EXPECT_LT(done.Count(270, 300, 400, 420, ChevronOrange), chevrons / 5) << "the line outlived its tutorial";
    EXPECT_LT(done.Count(280, 340, 360, 430, DotYellow), dots / 3);
}

}  // namespace
