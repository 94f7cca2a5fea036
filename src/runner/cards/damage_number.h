#pragma once
// The number a blow takes off a card, popping out of the card and rising away, so that each blow of a duel
// reads at a glance; it belongs to the card and goes with it.
#include "platform/core/core.h"

namespace cr {

// Shows "-damage" over `card` (nothing for a blow of 0).
void ShowDamageNumber(eng::GameObject* card, int damage);

}  // namespace cr
