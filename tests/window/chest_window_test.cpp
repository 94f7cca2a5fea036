// The chest ceremony in a window under Xvfb, judged by its screenshots: the closed chest on its pedestal
// waiting for the tap, then the opened chest with the reward card over it and the claim button.
#include <gtest/gtest.h>

#include <sstream>

#include "../support/window_game.h"
#include "layout_check.h"

namespace {

using Shot = crtest::Screenshot;

bool Wood(const uint8_t* p) {
    return p[0] > 140 && p[1] > 70 && p[1] < 160 && p[2] < 100 && p[0] > p[1] + 40;
}
bool Gold(const uint8_t* p) {
    return p[0] > 200 && p[1] > 150 && p[2] < 140;
}
bool Green(const uint8_t* p) {
    return p[1] > 150 && p[0] < 140 && p[2] < 140;
}
// Mean of red + green - blue over a box: gold light raises it, the purple wall keeps it low.
double Warmth(const Shot& s, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = s.At(x, y);
            sum += p[0] + p[1] - p[2];
        }
    return sum / ((x1 - x0) * (y1 - y0));
}
bool Purple(const uint8_t* p) {
    return p[2] > p[1] + 30 && p[0] > p[1];
}

class ChestWindow : public crtest::WindowGame {
protected:
    ChestWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 4") {}
};

TEST_F(ChestWindow, TheClosedChestWaitsThenTheRewardCardShows) {
    std::string script = "wait 3\nset player.keys 4\nchest\nwait 2\nscreenshot " + Path("closed.png") +
                         "\nclick Canvas/0/ChestPanel/TapToUnLock\nwait 3.5\nscreenshot " +
                         Path("reward.png") + "\nquit\n";
    ASSERT_EQ(Run(crtest::WithTrees(script)), 0) << Read("err.txt");
    // The whole screen is the tap that opens the chest: the key banner lies on it by design.
    crtest::ExpectNoOverlaps(Read("out.txt"), {{"ChestPanel/TapToUnLock", "ChestPanel/Unlocked"}});
    std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    Shot closed = Load("closed.png"), reward = Load("reward.png");
    ASSERT_EQ(closed.w, 540);
    ASSERT_EQ(closed.h, 960);

    // The wooden chest stands in the middle under the room's gold emblem, with bare purple wall between
    // them where the card will come.
    EXPECT_GT(closed.Count(170, 560, 370, 720, Wood), 12000);
    EXPECT_GT(closed.Count(185, 160, 355, 330, Gold), 3000);
    EXPECT_GT(closed.Count(180, 350, 360, 520, Purple), 20000);
    EXPECT_LT(closed.Count(180, 350, 360, 520, Gold), 300);
    // The hint to tap, gold on its dark plate, near the bottom; no claim button yet.
    EXPECT_GT(closed.Count(150, 815, 450, 885, Gold), 1000);
    EXPECT_LT(closed.Count(150, 820, 390, 890, Green), 200);

    // The card stands over the opened chest, where the wall was, on warm rays that light the wall beside it;
    // the green claim button is below.
    int changed = 0;
    for (int y = 290; y < 500; ++y)
        for (int x = 200; x < 340; ++x) {
            const uint8_t *a = closed.At(x, y), *b = reward.At(x, y);
            changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60 ? 1 : 0;
        }
    EXPECT_GT(changed, 140 * 210 * 7 / 10) << "no card where the card should be";
    EXPECT_GT(Warmth(reward, 40, 260, 150, 520), Warmth(closed, 40, 260, 150, 520) + 20)
        << "no rays beside the card";
    EXPECT_GT(reward.Count(150, 830, 390, 890, Green), 6000) << "no claim button";
    // The key banner says the keys are all there only until the chest has taken them.
    std::vector<std::string> trees;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"tree\"") != std::string::npos) trees.push_back(line);
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_NE(trees[0].find("钥匙集齐!"), std::string::npos);
    EXPECT_EQ(trees[1].find("钥匙集齐!"), std::string::npos);
    EXPECT_NE(trees[1].find("宝箱已开启"), std::string::npos);
}

}  // namespace
