// The arcade panel and each of its sub-panels in a window under Xvfb, opened as their spots open them, each
// shot checked by the layout check (nothing piled up, in front of the dim or beside it) and by its pixels:
// the dim darkens the counters behind a window, the card draw's rewards hide the draw's own buttons, and
// the upgrade corner's card leaves the two bottom buttons in sight. The first visit's tutorial is followed
// through its hint cards, the card draw, the rewards and the sale, one hand and its bubble at a time.
#include "panel_window.h"

namespace {

using crtest::Box;
using crtest::Shot;

bool ButtonGreen(const uint8_t* p) {
    return p[1] > 160 && p[0] < 150 && p[2] < 150;
}
bool ButtonBlue(const uint8_t* p) {
    return p[2] > 200 && p[0] < 120;
}
bool StagePurple(const uint8_t* p) {
    return p[0] < 90 && p[1] < 80 && p[2] > 60 && p[2] < 140;
}
double Brightness(const Shot& s, const Box& b) {
    double sum = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) sum += s.At(x, y)[0] + s.At(x, y)[1] + s.At(x, y)[2];
    return b.area() > 0 ? sum / b.area() : 0;
}
bool Meet(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

constexpr const char* kPanel = "Canvas/1/ArcadeIdlePanel/";

class ArcadePanelsWindow : public crtest::PanelWindow {
protected:
    // A visit the contest's tutorial leads: the introduction card over the tiers, line by line, then the
    // hand at the first tier with its bubble, and the hint at the leave button.
    std::string Intro() const {
        const std::string next =
            std::string("click ") + kPanel + "ArcCardGamePanel/Content/DescMask/DescContent/DescNextBtn\n";
        return "set guide.guide_Arc2 1\nset guide.guide_Arc3 1\nset guide.guide_Card 0\nset guide.index 0\n"
               "transition ArcadeIdle\nwait 2.5\nstage notify ShowCardGame\nwait 1.6\nscreenshot " +
               Path("intro.png") + "\n" + next + next + next + "wait 1\nstate\nscreenshot " +
               Path("tiers.png") + "\n";
    }
};

TEST_F(ArcadePanelsWindow, EverySubPanelStandsClearOfTheCountersAndButtonsItDims) {
    const std::string p = kPanel;
    auto shot = [&](const char* name) { return "screenshot " + Path(name) + "\n"; };
    auto close = [&](const std::string& sub) { return "click " + p + sub + "/Content/CloseBtn\nwait 0.7\n"; };
    const std::string draw = p + "CardDrawPanel/Content/";
    const std::string script =
        "wait 3\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\nset arc.prop_Lv1 12\nset arc.prop_Lv2 7\n"
        "set arc.prop_Lv3 3\nset player.coins 260\nstage cards 101 6\ntransition ArcadeIdle\nwait 2.5\n" +
        shot("hud.png") + crtest::Locate(p + "CoinBar") + crtest::Locate(p + "PassLevelBtn") +
        crtest::Locate(p + "ZoomBtn") + "stage notify ShowProbSell\nwait 0.8\n" + shot("sell.png") +
        close("SellPanel") + "stage notify ShowPropPanel 1\nwait 0.8\n" + shot("props.png") +
        close("PropPanel") + "stage notify ShowUpgrade\nwait 0.8\n" + shot("upgrade.png") +
        close("ArcUpgradePanel") + "stage notify ShowCardDraw\nwait 0.6\n" + shot("draw.png") + "click " +
        draw + "Window/InfoBtn\nwait 0.6\n" + shot("info.png") + "click " + draw +
        "Info/InfoContent/InfoCloseBtn\nwait 0.6\nclick " + draw + "Window/TenBtn\nwait 3.5\n" +
        shot("rewards.png") + crtest::Locate(draw + "Window/OnceBtn") + "click " + draw +
        "Rewarded/RewardContent/CancelBtn\nwait 0.3\n" + close("CardDrawPanel") +
        "stage notify ShowCardGame\nwait 0.6\n" + shot("contest.png") + close("ArcCardGamePanel") +
        "stage notify ShowTotPanel\nwait 0.3\n" + shot("hint.png") + "click " + p +
        "TotPanel/Card/ConfirmBtn\nwait 0.3\nstage show UpgradePanel\nwait 0.6\n" + shot("corner.png") +
        crtest::Locate("Canvas/3/UpgradePanel/Content") + Intro();
    Run(script);
    const std::vector<Box> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 5u);
    const Box &coins = boxes[0], &leave = boxes[1], &zoom = boxes[2], &once = boxes[3], &corner = boxes[4];

    const Shot hud = Load("hud.png"), sell = Load("sell.png"), rewards = Load("rewards.png"),
               cornerShot = Load("corner.png");
    ASSERT_EQ(hud.w, 540);
    // A sub-panel dims the counters behind it.
    EXPECT_LT(Brightness(sell, coins), Brightness(hud, coins) * 0.7);
    for (const char* name : {"props.png", "upgrade.png", "draw.png", "contest.png"})
        EXPECT_LT(Brightness(Load(name), coins), Brightness(hud, coins) * 0.7) << name;
    // The rewards' stage stands over the draw buttons, which do not show beside the collect button.
    EXPECT_LT(rewards.Share(once, ButtonBlue), 0.05);
    EXPECT_GT(rewards.Share(once, StagePurple), 0.5);
    // The upgrade corner's card sits between the bottom buttons and the avatar: both buttons stay in sight.
    EXPECT_FALSE(Meet(corner, leave));
    EXPECT_FALSE(Meet(corner, zoom));
    EXPECT_GT(cornerShot.Share(leave, ButtonGreen), 0.3);
    EXPECT_GT(cornerShot.Share(zoom, ButtonBlue), 0.3);
    EXPECT_GT(corner.y0, hud.h / 2 + 20) << "the card reaches up over the avatar";
    const std::string out = Read("out.txt");
    EXPECT_NE(out.find("\"target\":\"ContestSpot\""), std::string::npos)
        << "the contest's tutorial leads the visit";
}

TEST_F(ArcadePanelsWindow, TheFirstTutorialPointsAtOneThingAtATimeWithItsBubblesClearOfTheWindows) {
    const std::string p = kPanel, draw = p + "CardDrawPanel/Content/";
    auto shot = [&](const char* name) { return "screenshot " + Path(name) + "\n"; };
    const std::string confirm = "click " + p + "TotPanel/Card/ConfirmBtn\n";
    const std::string script =
        "wait 3\nset guide.guide_Arc1 1\nset guide.guide_Arc2 1\nset guide.guide_Arc3 1\nset "
        "guide.guide_Arc4 1\n"
        "set guide.index 0\nset arc.prop_Lv1 12\ntransition ArcadeIdle\nwait 2.5\nstate\n" +
        shot("hint0.png") + confirm + "set guide.index 2\nstage notify ShowTotPanel\nwait 0.3\n" +
        shot("hint2.png") + confirm + "stage notify ShowCardDraw\nwait 1\n" + shot("info.png") + "click " +
        draw + "Info/InfoContent/InfoCloseBtn\nwait 0.5\n" + shot("draw.png") + "click " + draw +
        "Window/TenBtn\nwait 3.5\n" + shot("rewards.png") + "click " + draw +
        "Rewarded/RewardContent/CancelBtn\nwait 0.5\n" + shot("drawn.png") + "click " + draw +
        "CloseBtn\nwait 0.7\nstage notify ShowProbSell\nwait 0.8\n" + shot("sell.png") + "click " + p +
        "SellPanel/Content/Window/SellItem1/SellBtn\nwait 0.3\n" + shot("sold.png") + "click " + p +
        "SellPanel/Content/CloseBtn\nwait 0.7\nstate\n" + shot("leave.png");
    Run(script);
    const std::string out = Read("out.txt");
    EXPECT_NE(out.find("\"target\":\"CardBandPayIn\""), std::string::npos)
        << "the first tutorial leads the visit";
    EXPECT_NE(out.find("\"leave\":true"), std::string::npos) << "the way out once the sale window has closed";
}

}  // namespace
