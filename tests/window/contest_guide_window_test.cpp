// The contest's tutorial in a window under Xvfb, set up through the staging tool: the table with one hand
// and one bubble, the player's own character lit at its seat, the result's card layer in front of the dimmed
// result window, then the result window with the way back pointed at (the layout check judges each shot).
#include "panel_window.h"

namespace {

using crtest::Box;
using crtest::Shot;

class ContestGuideWindow : public crtest::PanelWindow {};

TEST_F(ContestGuideWindow, OnePointerAtATimeTheOwnSeatLitAndTheCardLayerAloneInFront) {
    const std::string panel = "Canvas/2/CardGamePanel/";
    const std::string grid = panel + "SelectPanel/SelectContent/CardObj/Grid/SelectCard_";
    const std::string next = "click " + panel + "DescPanel/DescContent/DescNextBtn\n";
    const std::string cards = panel + "ResultPanel/CardReward/CardContent/";
    Run("set cards.101 2\nset cards.102 1\nset cards.201 2\ntransition Game\nwait 3\n"
        "click Canvas/0/MenuPanel/RightButtons/ArcadeIdleBtn\nwait 1.5\ncontest 1\nwait 2.2\n" +
        next + next + next + "wait 0.6\nclick " + grid + "101/Card\nclick " + grid + "101/Card\nclick " +
        grid + "102/Card\nwait 0.3\nclick " + panel + "SelectPanel/SelectContent/ConfirmBtn\nwait 1\nclick " +
        panel + "InfoPanel/InfoContent/InfoBtn\nwait 4.2\nscreenshot " + Path("table.png") +
        "\nstage world Player/Default\n" + crtest::Locate(panel + "GamePanel/PlayerTouched/Touched") +
        "click " + panel + "GamePanel/PlayerTouched/Touched\nwait 6.5\nscreenshot " + Path("cards.png") +
        "\nclick " + cards + "FinishCardItem_1/Image\nwait 1\nscreenshot " + Path("turned.png") + "\nclick " +
        cards + "RewardCancelBtn\nwait 1\nscreenshot " + Path("leave.png") + "\n" +
        crtest::Locate(panel + "ResultPanel/ResultItem/ResultImg"));
    const std::vector<Box> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    // The player's character: on the screen, clear of the tap button, and lit (neither a dark blob nor the
    // crown of a head filling the bottom).
    const Shot table = Load("table.png");
    const Box body = boxes[0], tap = boxes[1];
    const Box seen{std::max(body.x0, 0), std::max(body.y0, 0), std::min(body.x1, 540),
                   std::min(body.y1, tap.y0)};
    ASSERT_GT(seen.area(), 0);
    EXPECT_GT(seen.area(), body.area() / 3) << "the seat is off the screen or under the tap button";
    EXPECT_LT(table.Share(seen, [](const uint8_t* p) { return p[0] + p[1] + p[2] < 150; }), 0.15);
    EXPECT_GT(table.Share(seen, [](const uint8_t* p) { return p[0] > 200 && p[1] > 120 && p[2] < 110; }),
              0.03)
        << "no lit shirt or face at the seat";
    // The result's medal, bright once the card layer has gone, is dimmed while the layer is in front.
    auto gold = [](const uint8_t* p) { return p[0] > 220 && p[1] > 150 && p[2] < 90; };
    // The medal's upper half, above the card layer's own title.
    const Box medal{boxes[2].x0, boxes[2].y0, boxes[2].x1, (boxes[2].y0 + boxes[2].y1) / 2};
    EXPECT_GT(Load("leave.png").Share(medal, gold), 0.2);
    EXPECT_LT(Load("cards.png").Share(medal, gold), 0.02) << "nothing dims the result behind the card layer";
}

}  // namespace
