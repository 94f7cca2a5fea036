#pragma once
// The truck's small rules, apart from the scene so they can be checked alone: what a prop of each level
// fetches, what a sale pays, and where the n-th coin of the truck's pile lies.
#include "platform/core/math.h"

namespace cr::arc {

// The base price per piece: 10, 15 and 30 coins for prop levels 1, 2 and 3; any other level keeps
// `current`.
int SellBasePrice(int propLv, int current);

// Coins for `count` pieces at `basePrice` each plus the sell upgrade's `sellLv` (held to the coin range).
int SaleCoins(int count, int basePrice, int sellLv);

// The truck's pile: layers of 25 coins (5 x 5, 0.4 apart), each 0.2 above the last, from the pile's
// origin along its right and forward and the world's up.
eng::Vector3 CoinPilePlace(eng::Vector3 origin, eng::Vector3 right, eng::Vector3 forward, int k);

}  // namespace cr::arc
