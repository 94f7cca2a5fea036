// The upgrade walk-through in a window under Xvfb, as a player meets it: the fourth level lost with the
// failure tutorial pending, the lost-level panel's upgrade button, then each upgrade the walk-through points
// at. The layout check judges every shot: one pointing hand at a time, never one off the screen's edge.
#include "panel_window.h"

namespace {

class UpgradeGuideWindow : public crtest::PanelWindow {};

TEST_F(UpgradeGuideWindow, TheWalkThroughPointsWithOneHandAtATimeOnTheScreen) {
    seed = "2";
    const std::string content = "Canvas/3/PlayerUpgradePanel/Content/";
    std::string script =
        "set guide.guide_Fail 1\nset player.Lv 3\nset player.coins 100\ntransition Game\nwait 3\n"
        "click Canvas/0/MenuPanel/StartBtn\nwait 1\nstage skip\nstage hand 4\nwait 6\nstage place\nwait 2.5\n"
        "click Canvas/1/GameplayPanel/FinishScenePanel/FightButton\nwait 8\nscreenshot " +
        Path("lost.png") + "\nclick Canvas/3/FinishFailPanel/Window/UpgradeBtn\n";
    // Shots while the panel opens and once it has, then after each upgrade the walk-through asks for.
    for (const char* at : {"0.3", "0.6", "1", "2.5"})
        script += std::string("wait ") + at + "\nscreenshot " + Path("open.png") + "\n";
    for (int i = 1; i <= 3; ++i)
        script += "click " + content + "Buff_" + std::to_string(i) + "/buff_" + std::to_string(i) +
                  "_Button\nwait 0.4\nscreenshot " + Path("step.png") + "\nstate\n";
    Run(script);
    EXPECT_NE(Read("out.txt").find("\"guiding\":true"), std::string::npos) << "the walk-through never ran";
}

}  // namespace
