// The contest in a window under Xvfb, judged by its screenshots: the stake chooser with three cards
// picked, the table mid-contest with the force meter and the tap button, and the result screen of the
// tutorial's won contest with its face-down reward cards.
#include <gtest/gtest.h>

#include "../support/window_game.h"
#include "layout_check.h"

namespace {

using Shot = crtest::Screenshot;

bool Green(const uint8_t* p) {
    return p[1] > 150 && p[0] < 140 && p[2] < 140;
}
bool Yellow(const uint8_t* p) {
    return p[0] > 220 && p[1] > 180 && p[2] < 100;
}
bool Red(const uint8_t* p) {
    return p[0] > 180 && p[1] < 120 && p[2] < 120;
}
bool Purple(const uint8_t* p) {
    return p[2] > p[1] + 30 && p[0] > p[1];
}
bool Orange(const uint8_t* p) {
    return p[0] > 200 && p[1] > 100 && p[1] < 190 && p[2] < 110;
}
// Anything but the tan of an empty stake slot.
bool NotTan(const uint8_t* p) {
    return !(std::abs(p[0] - 205) < 30 && std::abs(p[1] - 185) < 30 && std::abs(p[2] - 150) < 40);
}

class ContestWindow : public crtest::WindowGame {
protected:
    ContestWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 4") {}
};

TEST_F(ContestWindow, TheChooserTheTableWithItsMeterAndTheResultScreen) {
    const std::string panel = "Canvas/2/CardGamePanel/";
    const std::string grid = panel + "SelectPanel/SelectContent/CardObj/Grid/SelectCard_";
    const std::string next = "click " + panel + "DescPanel/DescContent/DescNextBtn\n";
    // The first contest is the tutorial's: its slap flips every card, so one slap ends it.
    std::string script =
        "wait 0.5\nset guide.guide_Game 0\nset cards.101 2\nset cards.102 1\nset cards.201 2\n"
        "transition Game\nwait 3\nclick Canvas/0/MenuPanel/RightButtons/ArcadeIdleBtn\nwait 1.5\n"
        "contest 1\nwait 2.2\n" +
        next + next + next + "wait 0.6\nclick " + grid + "101/Card\nclick " + grid + "101/Card\nclick " +
        grid + "102/Card\nwait 0.3\nscreenshot " + Path("chooser.png") + "\nclick " + panel +
        "SelectPanel/SelectContent/ConfirmBtn\nwait 1\nclick " + panel +
        "InfoPanel/InfoContent/InfoBtn\nwait 4.2\nscreenshot " + Path("table.png") + "\nclick " + panel +
        "GamePanel/PlayerTouched/Touched\nwait 5.5\nscreenshot " + Path("result.png") + "\nquit\n";
    ASSERT_EQ(Run(crtest::WithTrees(script)), 0) << Read("err.txt");
    crtest::ExpectNoOverlaps(Read("out.txt"));
    std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    Shot chooser = Load("chooser.png"), table = Load("table.png"), result = Load("result.png");
    ASSERT_EQ(chooser.w, 540);
    ASSERT_EQ(chooser.h, 960);

    // The orange title, three picked cards in the stake row beside three empty slots, the green confirm.
    EXPECT_GT(chooser.Count(110, 40, 430, 100, Orange), 7000);
    const int filled = chooser.Count(50, 150, 270, 230, NotTan),
              empty = chooser.Count(280, 150, 490, 230, NotTan);
    EXPECT_GT(filled, 2 * empty) << filled << " " << empty;
    EXPECT_GT(chooser.Count(150, 850, 390, 905, Green), 4000) << "no confirm button";

    // The meter on the right with its red bar, yellow and green zones; the green tap button below.
    EXPECT_GT(table.Count(465, 390, 505, 650, Red), 1500);
    EXPECT_GT(table.Count(465, 390, 505, 650, Yellow), 800);
    EXPECT_GT(table.Count(465, 390, 505, 650, Green), 500);
    EXPECT_GT(table.Count(130, 780, 410, 880, Green), 10000) << "no tap button";

    // The won contest's card choice: the orange ribbon and three purple card backs.
    EXPECT_GT(result.Count(100, 165, 440, 225, Orange), 7000);
    for (int x0 : {55, 210, 365}) EXPECT_GT(result.Count(x0, 385, x0 + 120, 535, Purple), 10000) << x0;
}

}  // namespace
