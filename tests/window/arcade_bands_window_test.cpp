// The card band at work in a window under Xvfb, judged by its screenshot: bought, fed with three collect
// points carried from the main pile with the joystick, and seen while it makes the first product: two
// points wait on its input tray, the new card lies on the belt under the hopper, its lamp and window glow,
// and the products it held at the last visit lie on its output tray.
#include <gtest/gtest.h>

#include "../support/window_game.h"

namespace {

using Shot = crtest::Screenshot;

// The lit faces of the collect points.
bool PointBlue(const uint8_t* p) {
    return p[2] > 220 && p[1] > 150 && p[0] < 170;
}
// The grey-white backs of level-1 cards.
bool CardWhite(const uint8_t* p) {
    const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
    return lo > 175 && hi - lo < 30;
}
// The lamp lit: the yellow of work, not the brown of rest.
bool LampLit(const uint8_t* p) {
    return p[0] > 225 && p[1] > 205 && p[2] >= 95 && p[2] <= 130;
}
bool WindowLit(const uint8_t* p) {
    return p[2] > 235 && p[1] > 230 && p[0] < 200;
}

class ArcadeBandsWindow : public crtest::WindowGame {
protected:
    ArcadeBandsWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 3") {}
};

TEST_F(ArcadeBandsWindow, TheCardBandMakesACardFromTheCollectPointsCarriedToIt) {
    // To the main pile, on to the band's input, then down in front of the band, one step of zoom closer.
    const std::string script =
        "wait 6\nset guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\nset "
        "guide.guide_Arc4 0\n"
        "set player.coins 10\nset arc.oriPointNum 6\nset arc.cardBandOnLock false\n"
        "set arc.cardBandProductNum 3\ntransition ArcadeIdle\nwait 2\n"
        "joystick -1 0\nwait 0.71\njoystick 0 1\nwait 0.8\njoystick 0 0\nwait 1.5\n"
        "joystick 1 0\nwait 1.2\njoystick 0 1\nwait 0.14\njoystick 0 0\nwait 1.2\n"
        "joystick 1 0\nwait 0.27\njoystick 0 -1\nwait 0.69\njoystick 0 0\n"
        "click Canvas/1/ArcadeIdlePanel/ZoomBtn\nwait 2.4\nstate\nscreenshot " +
        Path("band.png") + "\nquit\n";
    ASSERT_EQ(Run(script), 0) << Read("err.txt");
    const std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    EXPECT_NE(out.find("\"card\":{\"state\":\"working\",\"shown\":true,\"price\":0,\"input\":2,\"output\":3"),
              std::string::npos)
        << out;
    Shot band = Load("band.png");
    ASSERT_EQ(band.w, 540);
    ASSERT_EQ(band.h, 960);
    EXPECT_GT(band.Count(140, 255, 205, 300, PointBlue), 400) << "the points waiting on the input tray";
    EXPECT_GT(band.Count(350, 262, 425, 312, CardWhite), 1200) << "the cards on the output tray";
    EXPECT_GT(band.Count(180, 205, 245, 250, CardWhite), 800) << "the new card on the belt under the hopper";
    EXPECT_GT(band.Count(275, 120, 325, 165, LampLit), 250) << "the lamp glows while the band works";
    EXPECT_GT(band.Count(320, 190, 380, 225, WindowLit), 250) << "so does its window";
}

}  // namespace
