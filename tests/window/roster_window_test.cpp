// The roster in a window under Xvfb: each tile shows its own character, and the character the runner shows
// in 3D wears what its tile shows, before and after another one is chosen.
#include "panel_window.h"

namespace {

using crtest::Box;
using crtest::Shot;

bool CapRed(const uint8_t* p) {
    return p[0] > 170 && p[1] < 90 && p[2] < 90;
}
bool HatBlack(const uint8_t* p) {
    return p[0] < 60 && p[1] < 60 && p[2] < 70;
}
// The head of a tile's portrait: the top half of its picture.
Box Head(const Box& icon) {
    return {icon.x0 + 8, icon.y0 + 6, icon.x1 - 8, (icon.y0 + icon.y1) / 2};
}

class RosterWindow : public crtest::PanelWindow {};

TEST_F(RosterWindow, EachTileShowsItsOwnCharacterAndThe3DOneWearsWhatItsTileShows) {
    const char* names[] = {"Default", "Ninja", "Pirate", "Knight", "Cowboy", "Samurai"};
    const std::string grid = "Canvas/3/PlayerListPanel/PlayerList/ScrollList/GridParent/";
    std::string script =
        "set player.coins 5000\ntransition Game\nwait 3\n"
        "click Canvas/0/MenuPanel/RightButtons/PlayerListBtn\nwait 3\nscreenshot " +
        Path("tiles.png") + "\nstage world Head\n";
    for (const char* n : names) script += crtest::Locate(grid + n + "/CharacterIcon");
    script += "click " + grid + "Pirate\nwait 1.5\nscreenshot " + Path("pirate.png") + "\nstage world Head\n";
    Run(script);
    const std::vector<Box> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 8u);
    const Shot tiles = Load("tiles.png"), pirate = Load("pirate.png");
    // No two of the first six portraits share a head: hats, hoods and helmets tell them apart.
    for (size_t a = 1; a <= 6; ++a)
        for (size_t b = a + 1; b <= 6; ++b) {
            const Box ha = Head(boxes[a]), hb = Head(boxes[b]);
            const int w = std::min(ha.x1 - ha.x0, hb.x1 - hb.x0), h = std::min(ha.y1 - ha.y0, hb.y1 - hb.y0);
            int differ = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint8_t *p = tiles.At(ha.x0 + x, ha.y0 + y), *q = tiles.At(hb.x0 + x, hb.y0 + y);
                    differ +=
                        std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60 ? 1 : 0;
                }
            EXPECT_GT(differ, w * h / 6) << names[a - 1] << " and " << names[b - 1] << " wear the same head";
        }
    // The runner wears the red cap its tile shows, then, once the pirate is chosen, the pirate's black hat.
    EXPECT_GT(tiles.Share(Head(boxes[1]), CapRed), 0.05);
    // (the menu's level strip covers the top of the 3D head: its cap shows below it)
    EXPECT_GT(tiles.Share(boxes[0], CapRed), 0.025) << "the 3D character lacks its tile's red cap";
    EXPECT_LT(tiles.Share(boxes[0], HatBlack), 0.15);
    EXPECT_GT(tiles.Share(Head(boxes[3]), HatBlack), 0.05);
    EXPECT_GT(pirate.Share(boxes[7], HatBlack), 0.2) << "the 3D pirate lacks its tile's black hat";
    EXPECT_LT(pirate.Share(boxes[7], CapRed), 0.01);
}

}  // namespace
