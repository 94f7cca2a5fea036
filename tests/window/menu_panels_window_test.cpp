// The menu's settings, missions and badge windows in a window under Xvfb, judged by their screenshots:
// the sound switch green when on and grey when off, the mission rows in the colours of open and claimed
// missions with their claim and go buttons, and an earned badge in colour among grey locked ones; no two
// texts or controls of a window pile up.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/window_game.h"
#include "layout_check.h"

namespace {

using Shot = crtest::Screenshot;

bool Green(const uint8_t* p) {
    return p[1] > 160 && p[0] < 140 && p[2] < 140;
}
// The switch's green dimmed by its grey tint.
bool DimGreen(const uint8_t* p) {
    return p[1] > 90 && p[1] < 140 && p[0] < 90 && p[2] < 100;
}
// The locked medal's light grey.
bool LightGrey(const uint8_t* p) {
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) < 25 && p[0] > 150;
}
bool Orange(const uint8_t* p) {
    return p[0] > 220 && p[1] > 110 && p[1] < 200 && p[2] < 100;
}
// The row colours of an open mission (0.52, 0.79, 0.85) and a claimed one (63, 158, 190).
bool OpenRow(const uint8_t* p) {
    return p[0] > 120 && p[0] < 146 && p[1] > 190 && p[1] < 212 && p[2] > 206 && p[2] < 228;
}
bool ClaimedRow(const uint8_t* p) {
    return p[0] > 50 && p[0] < 76 && p[1] > 146 && p[1] < 170 && p[2] > 178 && p[2] < 202;
}

// Five missions: the first claimed, the second ready, the rest under way.
const char* kMissions =
    R"([{"name":"CollectMoney","title":"金钱收集者","describe":"在关卡中累计收集1000金钱","targetNum":1000,)"
    R"("currentNum":1000,"finish":true},{"name":"ObtainingKeys","title":"寻钥人","describe":"收集5把钥匙",)"
    R"("targetNum":5,"currentNum":5,"finish":false},{"name":"WinningLevel","title":"闯关达人","describe":)"
    R"("通过5个关卡","targetNum":5,"currentNum":2,"finish":false},{"name":"CollectCards","title":"卡牌收藏家",)"
    R"("describe":"收集10张卡牌","targetNum":10,"currentNum":7,"finish":false},{"name":"DefeatBoss","title":)"
    R"("首领克星","describe":"击败1个首领","targetNum":1,"currentNum":0,"finish":false}])";

class MenuPanelsWindow : public crtest::WindowGame {
protected:
    MenuPanelsWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 5") {}
};

}  // namespace

TEST_F(MenuPanelsWindow, TheSwitchTheMissionRowsAndTheBadgesLookWhatTheyAre) {
    const std::string script =
        "wait 2\nset guide.guide_Game 0\nset guide.guide_Fail 0\nset guide.guide_Arc1 0\nset "
        "guide.guide_Arc4 0\n"
        "set player.currentMissions " +
        std::string(kMissions) +
        "\ntransition Game\nwait 4\nclick Canvas/0/MenuPanel/SetBtn\nwait 1\nscreenshot " + Path("on.png") +
        "\nclick Canvas/3/SettingsPanel/Content/Sound/SoundBtn\nwait 0.2\nscreenshot " + Path("off.png") +
        "\nclick Canvas/3/SettingsPanel/Content/BackBtn\nwait 1\n"
        "click Canvas/0/MenuPanel/LeftButtons/MissionBtn\nwait 1\nscreenshot " +
        Path("missions.png") +
        "\nclick Canvas/3/MissionsPanel/Content/TurnOffBtn\nwait 1\n"
        "click Canvas/0/MenuPanel/BadgeBtn\nwait 3\nscreenshot " +
        Path("badges.png") + "\nquit\n";
    ASSERT_EQ(Run(crtest::WithTrees(script)), 0) << Read("err.txt");
    const std::string out = Read("out.txt");
    ASSERT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    crtest::ExpectNoOverlaps(out);

    // The switch's pill, right of its speaker: green while the sound is on, grey once it is off.
    Shot on = Load("on.png"), off = Load("off.png");
    ASSERT_EQ(on.w, 540);
    EXPECT_GT(on.Count(250, 440, 380, 495, Green), 4000);
    EXPECT_LT(off.Count(250, 440, 380, 495, Green), 100);
    EXPECT_GT(off.Count(250, 440, 380, 495, DimGreen), 4000);

    // The claimed first row darker than the open ones; the ready row's green claim button, the others'
    // orange go buttons; the first tier's claim button under its coins.
    Shot missions = Load("missions.png");
    EXPECT_GT(missions.Count(130, 375, 380, 470, ClaimedRow), 10000);
    EXPECT_LT(missions.Count(130, 375, 380, 470, OpenRow), 100);
    EXPECT_GT(missions.Count(130, 580, 380, 670, OpenRow), 10000);
    EXPECT_LT(missions.Count(130, 580, 380, 670, ClaimedRow), 100);
    EXPECT_GT(missions.Count(395, 500, 485, 545, Green), 1500);
    for (int y : {605, 708, 810}) EXPECT_GT(missions.Count(395, y, 485, y + 40, Orange), 1200) << y;
    EXPECT_GT(missions.Count(60, 305, 128, 333, Green), 700);

    // The first badge earned, in its green; the locked ones grey medals.
    Shot badges = Load("badges.png");
    EXPECT_GT(badges.Count(85, 225, 155, 290, Green), 500);
    EXPECT_LT(badges.Count(235, 225, 305, 290, Green), 50);
    EXPECT_GT(badges.Count(235, 225, 305, 290, LightGrey), 2500);
}
