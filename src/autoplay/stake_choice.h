#pragma once
// The stake at the contest's chooser, as a player makes it: the strongest card left (a card's family and
// rank grow with its id), now and then one step down by the seed; pressed once it shows in the grid's
// scrolled window, else brought there first by a finger's drag on the grid.
#include <optional>

#include "autoplay/contest_view.h"
#include "autoplay/grid_drag.h"
#include "autoplay/seeded_choice.h"

namespace cr::autoplay {

// The card to stake next among those with a copy left that take a press; null when there is none.
const StakeCard* ChooseStakeCard(const ContestView& c, SeededChoice& choice);
// The card `id` if it can still be staked, else null.
const StakeCard* StakeCardOf(const ContestView& c, int id);

// The drag that moves the card toward the middle of the grid's window, at most most of the window's
// height at a time; none when the card is in view already or the window is not shown.
std::optional<GridDrag> DragToShow(const ContestView& c, const StakeCard& card);

}  // namespace cr::autoplay
