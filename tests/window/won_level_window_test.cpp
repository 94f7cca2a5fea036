// The won level's panel drawn in a window under Xvfb after a three-lane battle: the card-choice overlay in
// front of the multiplier wheel, with the panel behind it dimmed, then the panel alone once it closes.
#include "panel_window.h"

namespace {

using crtest::Box;
using crtest::Shot;

bool StarGold(const uint8_t* p) {
    return p[0] > 200 && p[1] > 140 && p[2] < 110;
}

class WonLevelWindow : public crtest::PanelWindow {};

TEST_F(WonLevelWindow, TheWonLevelsCardOverlayStandsAloneInFrontOfTheDimmedPanel) {
    seed = "2";
    const std::string overlay = "Canvas/1/FinishSuccessPanel/RewardMask/RewardContent/";
    Run("set player.Lv 5\ntransition Game\nwait 3\nclick Canvas/0/MenuPanel/StartBtn\nwait 1\nstage skip\n"
        "stage hand 4\nwait 6\nstage place\nwait 0.5\nresult win\nwait 3.5\nclick " +
        overlay + "CardItem1/Image\nwait 1\nscreenshot " + Path("overlay.png") + "\nstage labels\n" +
        crtest::Locate(overlay + "CardItem1/Image/Infos/Def/Icon") +
        crtest::Locate("Canvas/1/FinishSuccessPanel/Star") + "click " + overlay +
        "RewardCancel\nwait 0.8\nscreenshot " + Path("panel.png") + "\n");
    const std::vector<Box> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    const Shot front = Load("overlay.png"), alone = Load("panel.png");
    // The title's stars, bright over the panel alone, are dimmed while the overlay is in front.
    const Box star = boxes[1];
    EXPECT_GT(alone.Share(star, StarGold), 0.12);
    EXPECT_LT(front.Share(star, StarGold), 0.02) << "nothing dims the panel behind the overlay";
    // The turned card's defence reads by a blue shield, not a gold padlock.
    const Box def = boxes[0];
    EXPECT_GT(front.Share(def, [](const uint8_t* p) { return p[2] > 200 && p[0] < 170 && p[1] > 150; }),
              0.25);
    EXPECT_LT(front.Share(def, StarGold), 0.02);
    // The battle's stat lines are gone from the scene behind the panels.
    const std::string out = Read("out.txt");
    const size_t labels = out.find("\"labels\"");
    ASSERT_NE(labels, std::string::npos);
    const std::string line = out.substr(labels, out.find('\n', labels) - labels);
    for (const char* stat : {"生命:", "攻击:", "防御:"})
        EXPECT_EQ(line.find(stat), std::string::npos) << line;
}

}  // namespace
