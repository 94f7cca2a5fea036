// The contest table in a window under Xvfb: the room, the felt, both sides' card backs and the opponent
// across the table, and the cards in the air during a slap.
#include <gtest/gtest.h>

#include "../support/window_game.h"
#include "layout_check.h"

namespace {

using Shot = crtest::Screenshot;

class ContestTableWindow : public crtest::WindowGame {
protected:
    ContestTableWindow()
        : WindowGame(CARDRUNNER_EXE, "--assets '" CARDRUNNER_ASSETS_DIR "' --channel none --seed 3") {}
};

TEST_F(ContestTableWindow, TableShowsBothStakesFaceDownAndTheCardsJumpOnASlap) {
    const std::string script =
        "wait 4\nset guide.guide_Card 0\nset cards.101 1\nset cards.102 1\nset cards.103 1\n"
        "contest 1\nwait 1\ncontest pick 101\ncontest pick 102\ncontest pick 103\n"
        "contest confirm\nwait 0.5\ncontest accept\nwait 1.5\nscreenshot " +
        Path("dealt.png") + "\ncontest slap 7\nwait 1.3\nscreenshot " + Path("slap.png") + "\nquit\n";
    ASSERT_EQ(Run(crtest::WithTrees(script)), 0) << Read("err.txt");
    crtest::ExpectNoOverlaps(Read("out.txt"));
    const std::string out = Read("out.txt");
    EXPECT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
    Shot dealt = Load("dealt.png"), slap = Load("slap.png");
    ASSERT_EQ(dealt.w, 540);
    ASSERT_EQ(dealt.h, 960);
    auto felt = [](const uint8_t* p) { return p[1] > 120 && p[0] < 100 && p[2] < 130 && p[1] > p[2]; };
    auto red = [](const uint8_t* p) { return p[0] > 150 && p[1] < 110 && p[2] < 110; };
    auto blue = [](const uint8_t* p) { return p[2] > 170 && p[0] < 120 && p[1] < 170; };
    auto skin = [](const uint8_t* p) {
        return p[0] > 200 && p[1] > 150 && p[1] < 215 && p[2] > 110 && p[2] < 190;
    };
    EXPECT_GT(dealt.Count(40, 380, 500, 680, felt), 55000)
        << "the felt (the player's arm reaches onto its near corner)";
    EXPECT_GT(dealt.Count(120, 380, 420, 520, red), 8000) << "the opponent's three backs";
    EXPECT_GT(dealt.Count(120, 520, 420, 620, blue), 8000) << "the player's three backs";
    EXPECT_GT(dealt.Count(180, 180, 360, 360, skin), 3000) << "the opponent's face across the table";
    // In the air the cards turn and show their faces: the table area changes.
    int changed = 0;
    for (int y = 380; y < 650; ++y)
        for (int x = 100; x < 440; ++x) {
            const uint8_t *a = dealt.At(x, y), *b = slap.At(x, y);
            changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
        }
    EXPECT_GT(changed, 15000);
}

}  // namespace
