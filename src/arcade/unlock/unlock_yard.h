#pragma once
// The unlock manager in the yard and what it sells, on the yard's plots: the garden of the left
// decoration with its pay-in tile, the fortune wheel with its pay-in and spin tiles and its pile, the
// scooter on display, and the spots of the upgrade corner, the card draw and the contest.
#include "arcade/arcade_yard.h"

namespace cr::arc {

// Built after everything else of the yard, so that the bands have done their own wiring when the manager
// sets them up.
void BuildUnlocks(eng::GameObject* yardRoot);
void BuildDecorPieces(eng::Transform* decorRoot);

}  // namespace cr::arc
