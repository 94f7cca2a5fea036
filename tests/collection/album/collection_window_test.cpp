// The album and the card frames in a window under Xvfb: the collected monsters' tiles green among grey
// locked ones, each with its own picture arrived; the frame in use green among orange ones, and green
// again on the frame bought next.
#include <gtest/gtest.h>

#include "../../support/window_game.h"

namespace {

using Shot = crtest::Screenshot;

bool Green(const uint8_t* p) {
    return p[1] > 170 && p[0] < 170 && p[2] < 140;
}
bool Grey(const uint8_t* p) {
    return std::abs(p[0] - p[1]) < 14 && std::abs(p[1] - p[2]) < 14 && p[0] > 110 && p[0] < 200;
}
bool Orange(const uint8_t* p) {
    return p[0] > 220 && p[1] > 110 && p[1] < 200 && p[2] < 90;
}
bool Purple(const uint8_t* p) {
    return p[2] > 150 && p[0] > 110 && p[1] + 40 < p[2];
}
// The waiting mark's "?" on a tile is light grey on the inset: gone once the picture is in.
bool SlimeGreen(const uint8_t* p) {
    return p[1] > 150 && p[0] < 120 && p[2] < 110;
}

class CollectionWindow : public crtest::WindowGame {
protected:
    CollectionWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 5") {}
};

}  // namespace

TEST_F(CollectionWindow, TheAlbumShowsEveryMonsterAsItselfAndTheFramesShowWhichIsInUse) {
    const std::string script =
        "wait 3\nset guide.guide_Game 0\nset guide.guide_Fail 0\nset guide.guide_Arc1 0\nset guide.guide_Arc4 0\n"
        "set player.coins 1000\ntransition Game\nwait 4\n"
        "click Canvas/0/MenuPanel/MonsterListBtn\nwait 5\nscreenshot " +
        Path("album.png") +
        "\nclick Canvas/3/MonsterListPanel/MonsterList/TurnOffBtn\nwait 1\n"
        "click Canvas/0/MenuPanel/LeftButtons/CardFrameBtn\nwait 2\nscreenshot " +
        Path("frames.png") +
        "\nclick Canvas/3/CardFramePanel/CardList/ScrollList/GridParent/Level2\nwait 0.2\nscreenshot " +
        Path("bought.png") + "\nquit\n";
    ASSERT_EQ(Run(script), 0) << Read("err.txt");
    const std::string out = Read("out.txt");
    ASSERT_EQ(out.find("\"ok\":false"), std::string::npos) << out;

    // The first row: three collected monsters on green, the fourth locked on grey; the slime and the bat
    // in their own colours.
    Shot album = Load("album.png");
    ASSERT_EQ(album.w, 540);
    EXPECT_GT(album.Count(35, 190, 148, 335, Green), 2500);
    EXPECT_GT(album.Count(393, 190, 505, 335, Grey), 1500);
    EXPECT_LT(album.Count(393, 190, 505, 335, Green), 200);
    EXPECT_GT(album.Count(60, 210, 125, 280, SlimeGreen), 800);
    EXPECT_GT(album.Count(165, 205, 260, 300, Purple), 800);

    // The frame in use (the first) green, the others orange; after buying the third, it is green.
    Shot frames = Load("frames.png"), bought = Load("bought.png");
    EXPECT_GT(frames.Count(50, 350, 190, 520, Green), 2000);
    EXPECT_GT(frames.Count(350, 350, 490, 520, Orange), 2000);
    EXPECT_GT(bought.Count(350, 350, 490, 520, Green), 2000);
    EXPECT_GT(bought.Count(50, 350, 190, 520, Orange), 2000);
}
