// The character panels in a window under Xvfb: the upgrade rows' buy buttons turn from green (coins) to
// purple (video) once the coins fall short, and the roster's worn tile is green among orange ones.
#include <gtest/gtest.h>

#include "../../support/window_game.h"

namespace {

using Shot = crtest::Screenshot;

bool Green(const uint8_t* p) {
    return p[1] > 170 && p[0] < 130 && p[2] < 140;
}
bool Purple(const uint8_t* p) {
    return p[2] > 190 && p[0] > 120 && p[1] + 30 < p[0] && p[1] < 170;
}
bool Orange(const uint8_t* p) {
    return p[0] > 220 && p[1] > 110 && p[1] < 190 && p[2] < 90;
}

class RosterWindow : public crtest::WindowGame {
protected:
    RosterWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 5") {}
};

}  // namespace

TEST_F(RosterWindow, TheUpgradeButtonsShowHowTheNextLevelIsPaidAndTheWornTileStandsOut) {
    const std::string script =
        "wait 3\nset guide.guide_Game 0\nset guide.guide_Fail 0\nset guide.guide_Arc1 0\nset "
        "guide.guide_Arc4 0\nset player.coins "
        "15\n"
        "transition Game\nwait 4\nclick Canvas/0/MenuPanel/RightButtons/PlayerUpgrageBtn\nwait 1.5\n"
        "screenshot " +
        Path("coins.png") +
        "\nclick Canvas/3/PlayerUpgradePanel/Content/Buff_1/buff_1_Button\nwait 0.2\nscreenshot " +
        Path("video.png") +
        "\nclick Canvas/3/PlayerUpgradePanel/Content/BackBtn\nwait 2\n"
        "click Canvas/0/MenuPanel/RightButtons/PlayerListBtn\nwait 3\nscreenshot " +
        Path("roster.png") + "\nquit\n";
    ASSERT_EQ(Run(script), 0) << Read("err.txt");
    const std::string out = Read("out.txt");
    ASSERT_EQ(out.find("\"ok\":false"), std::string::npos) << out;

    // The three buy buttons at the right of their rows: green while 15 coins pay 10, purple at 5.
    Shot coins = Load("coins.png"), video = Load("video.png");
    ASSERT_EQ(coins.w, 540);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const int y0 = 540 + row * 115;
        EXPECT_GT(coins.Count(365, y0, 475, y0 + 45, Green), 2000);
        EXPECT_GT(video.Count(365, y0, 475, y0 + 45, Purple), 2000);
        EXPECT_LT(video.Count(365, y0, 475, y0 + 45, Green), 200);
    }

    // The worn first tile green, its neighbours orange (the ring of the tile around its lighter inset).
    Shot roster = Load("roster.png");
    EXPECT_GT(roster.Count(55, 520, 185, 680, Green), 1500);
    EXPECT_GT(roster.Count(205, 520, 335, 680, Orange), 1500);
    EXPECT_GT(roster.Count(355, 520, 485, 680, Orange), 1500);
}
