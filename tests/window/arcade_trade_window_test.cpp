// The truck and the card draw in a window under Xvfb, walked to with the joystick: a sale at the truck
// (the sell sub-panel, then the truck with the sold bundles in its bed beside its coin pile) and a
// ten-draw at the card-draw stand (the chest flung open, then the cards on their lit stage). Judged by
// pixels and by the layout check.
#include <gtest/gtest.h>

#include "../support/window_game.h"
#include "layout_check.h"

namespace {

using Shot = crtest::Screenshot;

bool CabRed(const uint8_t* p) {
    return p[0] > 170 && p[1] < 110 && p[2] < 110;
}
bool BundleBlue(const uint8_t* p) {
    return p[2] > 190 && p[0] < 140 && p[1] > 100;
}
bool CoinGold(const uint8_t* p) {
    return p[0] > 200 && p[1] > 140 && p[2] < 90;
}
bool StagePurple(const uint8_t* p) {
    return p[0] < 90 && p[1] < 80 && p[2] > 60 && p[2] < 140;
}
bool Bright(const uint8_t* p) {
    return p[0] > 150 || p[1] > 150 || p[2] > 150;
}
bool ButtonGreen(const uint8_t* p) {
    return p[1] > 160 && p[0] < 150 && p[2] < 150;
}

class ArcadeTradeWindow : public crtest::WindowGame {
protected:
    ArcadeTradeWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 3") {}
};

constexpr const char* kSell = "Canvas/1/ArcadeIdlePanel/SellPanel/Content/";
constexpr const char* kDraw = "Canvas/1/ArcadeIdlePanel/CardDrawPanel/Content/Window/";

TEST_F(ArcadeTradeWindow, ASaleLoadsTheTruckBesideItsCoinsAndATenDrawLaysTheCardsOut) {
    const std::string sell = kSell, draw = kDraw;
    const std::string script =
        "wait 3\nset guide.guide_Game 0\nset guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\n"
        "set guide.guide_Arc4 0\nset arc.prop_Lv2 7\nset arc.truckCoinsNum 30\ntransition ArcadeIdle\nwait 2.5\n"
        // Down along the fence, right to the truck's sell mat, up onto it.
        "joystick 0 -1\nwait 1.25\njoystick 1 0\nwait 1.22\njoystick 0 1\nwait 0.3\njoystick 0 0\nwait 0.8\n"
        "click " + sell + "Window/SellItem2/RightBtn\nclick " + sell + "Window/SellItem2/RightBtn\nclick " + sell +
        "Window/SellItem2/SellBtn\nclick " + sell + "Window/SellItem1/SellBtn\nwait 0.3\nscreenshot " +
        Path("sell.png") + "\nclick " + sell + "CloseBtn\nwait 0.6\nstate\nscreenshot " + Path("truck.png") +
        // Back along the fence, up the middle walk onto the card-draw stand.
        "\njoystick 0 -1\nwait 0.3\njoystick -1 0\nwait 1.22\njoystick 0 1\nwait 5.2\njoystick 1 0\nwait 0.28\n"
        "joystick 0 1\nwait 0.5\njoystick 0 0\nwait 0.6\nclick " + draw + "PropPicker/ChangeBtn\nclick " + draw +
        "TenBtn\nwait 0.7\nscreenshot " + Path("open.png") + "\nwait 2.2\nstate\nscreenshot " + Path("cards.png") +
        "\nquit\n";
    ASSERT_EQ(Run(crtest::WithTrees(script)), 0) << Read("err.txt");
    const std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    EXPECT_NE(out.find("\"held\":4"), std::string::npos) << "four props sold onto the truck";
    EXPECT_NE(out.find("\"subPanel\":\"cardDraw\""), std::string::npos);
    crtest::ExpectNoOverlaps(out);

    Shot truck = Load("truck.png");
    ASSERT_EQ(truck.w, 540);
    // The red cab side on above the avatar, three blue bundles in the wooden bed, the coins beside it.
    EXPECT_GT(truck.Count(330, 215, 430, 335, CabRed), 2500);
    EXPECT_GT(truck.Count(165, 245, 320, 305, BundleBlue), 1200);
    EXPECT_GT(truck.Count(20, 310, 170, 430, CoinGold), 5000);

    Shot sold = Load("sell.png");
    EXPECT_GT(sold.Count(355, 378, 475, 438, ButtonGreen), 3500) << "the first row's sell button";

    Shot cards = Load("cards.png");
    // Four cards in a row on the dark stage, the stage showing between and around them.
    EXPECT_GT(cards.Count(40, 300, 500, 430, StagePurple), 15000);
    for (int x0 : {50, 162, 275, 388}) EXPECT_GT(cards.Count(x0, 450, x0 + 100, 585, Bright), 7000) << x0;
    EXPECT_GT(cards.Count(195, 760, 345, 805, ButtonGreen), 4000) << "the collect button";
}

}  // namespace
