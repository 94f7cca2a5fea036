#pragma once
// The lane duel as the cards on screen tell it: both cards strike until one has no hit points left; a
// blow is attack squared over twice the defence plus 3, to the nearest whole number (halves to even).
#include "autoplay/placement.h"

namespace cr::autoplay {

struct DuelOutcome {
    bool won = false;  // the player's card ends with more hit points than the enemy's
    int margin = 0;    // player hit points left minus enemy hit points left
};

DuelOutcome Duel(const CardStats& player, const CardStats& enemy);

}  // namespace cr::autoplay
