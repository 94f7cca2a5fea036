#pragma once
// The card-draw stand ("Arc/Spot/CardDraw": a chest on a pedestal under floating cards) and the contest
// stand ("Arc/Spot/CardGame": a card table with two stools under a pennant), solid in their middles. The
// pads themselves are the unlock manager's spots: stepping onto one opens its sub-panel.
#include "platform/core/core.h"

namespace cr::arc {

void BuildCardDrawSpot(eng::GameObject* root);
void BuildCardGameSpot(eng::GameObject* root);

}  // namespace cr::arc
