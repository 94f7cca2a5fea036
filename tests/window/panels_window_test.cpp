// The HUD in battle preparation drawn in a window under Xvfb, set up by the staging tool and judged by the
// pixels of its screenshot.
#include "panel_window.h"

namespace {

using crtest::Cream;
using crtest::Shot;

bool Green(const uint8_t* p) {
    return p[1] > 150 && p[0] < 140 && p[2] < 140;
}
bool Orange(const uint8_t* p) {
    return p[0] > 220 && p[1] > 110 && p[1] < 200 && p[2] < 100;
}

using crtest::PanelWindow;

TEST_F(PanelWindow, TheHudPreparesTheFirstBattleWithItsHintAndFightControls) {
    // The first battle wants two cards bought on the road; with fewer the level is lost on arrival and its
    // fail panel covers the HUD a moment later.
    Run("transition Game\nwait 3\nclick Canvas/0/MenuPanel/StartBtn\nwait 1\nstage skip\nstage hand 2\n"
        "wait 5.5\nstage notify showFightBtn\nwait 0.3\nscreenshot " +
        Path("battle.png") + "\nstate\n");
    EXPECT_NE(Read("out.txt").find("\"gameState\":\"BattleReadiness\""), std::string::npos)
        << "the shot is not of the battle's preparation";
    Shot s = Load("battle.png");
    ASSERT_EQ(s.w, 540);
    // The level title between the portraits, the two portrait rings (blue for the player, red for the boss).
    EXPECT_GT(s.Count({215, 175, 325, 210}, Orange), 900);
    EXPECT_GT(s.Count({84, 156, 156, 228}, [](const uint8_t* p) { return p[2] > 200 && p[0] < 120; }), 300);
    EXPECT_GT(s.Count({384, 156, 456, 228}, [](const uint8_t* p) { return p[0] > 200 && p[1] < 110; }), 300);
    // The drag hint's bubble and the two buttons along the bottom edge.
    EXPECT_GT(s.Count({90, 520, 450, 565}, Cream), 6000);
    EXPECT_GT(s.Count({90, 860, 260, 910}, Green), 4000);
    EXPECT_GT(s.Count({320, 860, 480, 910}, Orange), 2500);
}

}  // namespace
