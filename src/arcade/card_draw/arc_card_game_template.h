#pragma once
// The contest sub-panel's content: four tier cards (opponent, stake, fee, what it asks), what the player
// holds, and the introduction card of the tutorial.
#include "arcade/card_draw/arc_card_game.h"

namespace cr::arc {

ArcCardGame* BuildArcCardGame(eng::Transform* window);

}  // namespace cr::arc
