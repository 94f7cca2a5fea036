#pragma once
// The card-draw stand ("Arc/Spot/CardDraw": a chest on a pedestal under floating cards) and the contest
// stand ("Arc/Spot/CardGame": a card table with two stools under a pennant). Stepping onto either opens
// its sub-panel of the arcade panel.
#include "platform/core/core.h"

namespace cr::arc {

void BuildCardDrawSpot(eng::GameObject* root);
void BuildCardGameSpot(eng::GameObject* root);

}  // namespace cr::arc
