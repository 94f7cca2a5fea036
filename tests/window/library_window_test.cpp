// The card library drawn in a window under Xvfb, as a browser from the menu and as a boss slot's picker,
// set up by the staging tool and judged by the pixels of its screenshots; its cards are judged inside the
// rectangles the game puts them in.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "panel_window.h"

namespace {

using crtest::Box;
using crtest::Cream;
using crtest::Shot;

bool DarkRed(const uint8_t* p) {
    return p[0] > 100 && p[0] < 180 && p[1] < 60 && p[2] < 80;
}
bool Gold(const uint8_t* p) {
    return p[0] > 200 && p[1] > 150 && p[2] < 110;
}

// The first row of the grid: the owned card, then three the staged collection lacks.
constexpr int kRow[] = {101, 102, 103, 104};

// The boxes of each card of the row: its cream body, and the place its lock overlay puts the padlock.
std::string LocateRow() {
    std::string lines;
    for (int id : kRow) {
        const std::string card = "Canvas/3/KakuPanel/Content/Scroll/Grid/Card_" + std::to_string(id);
        lines += crtest::Locate(card + "/Inner") + crtest::Locate(card + "/Mask/Lock");
    }
    return lines;
}

// A card not owned is under its lock overlay: the overlay's dim takes the cream out of the card's body,
// which shows on the owned card, and its padlock stands where the overlay puts it. `boxes` are the row's,
// as LocateRow asks for them.
void ExpectRowLocked(const Shot& s, const Box* boxes) {
    const double ownedCream = s.Share(boxes[0], Cream);
    EXPECT_GT(ownedCream, 0.08) << "the owned card's cream body does not show";
    EXPECT_LT(s.Share(boxes[1], Gold), 0.03) << "the owned card is drawn under a padlock";
    for (size_t i = 1; i < std::size(kRow); ++i) {
        const double cream = s.Share(boxes[2 * i], Cream), lock = s.Share(boxes[2 * i + 1], Gold);
        EXPECT_LT(cream, 0.2 * ownedCream) << "card " << kRow[i] << " is not owned, yet its body shows "
                                           << std::lround(100 * cream / std::max(ownedCream, 1e-3))
                                           << "% of the owned card's cream: no lock overlay dims it";
        EXPECT_GT(lock, 0.15) << "card " << kRow[i] << " is not owned, yet only " << std::lround(100 * lock)
                              << "% of its padlock's place is gold: no padlock";
    }
}

using crtest::PanelWindow;

TEST_F(PanelWindow, TheLibraryBrowsesFromTheMenuAndPicksInABossBattle) {
    Run("set player.Lv 4\nstage cards 101 2\nstage cards 203 1\nsave\ntransition Game\nwait 3\n"
        "click Canvas/0/MenuPanel/LeftButtons/KakuBtn\nwait 0.7\nscreenshot " +
        Path("browse.png") + "\n" + LocateRow() +
        "click Canvas/3/KakuPanel/Content/BackBtn\nwait 0.5\nclick Canvas/0/MenuPanel/StartBtn\nwait 1\n"
        "stage skip\nwait 5.5\nstage power 60\npointer down 540 523\npointer up 540 523\nwait "
        "0.7\nscreenshot " +
        Path("picker.png") + "\n" + LocateRow());
    const std::vector<Box> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 4 * std::size(kRow));
    const char* names[] = {"browse.png", "picker.png"};
    for (size_t shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(names[shot]);
        Shot s = Load(names[shot]);
        ASSERT_EQ(s.w, 540);
        // The blue title ribbon over the cream body.
        EXPECT_GT(s.Count({160, 70, 380, 120}, [](const uint8_t* p) { return p[2] > 200 && p[0] < 140; }),
                  6000);
        EXPECT_GT(s.Count({30, 860, 510, 885}, Cream), 8000);
        ExpectRowLocked(s, &boxes[shot * 2 * std::size(kRow)]);
    }
    // The power display only in battle preparation.
    EXPECT_LT(Load("browse.png").Count({28, 105, 138, 147}, DarkRed), 100);
    EXPECT_GT(Load("picker.png").Count({28, 105, 138, 147}, DarkRed), 1500);
}

}  // namespace
