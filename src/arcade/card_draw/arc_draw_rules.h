#pragma once
// The card draw's and the contest entry's small rules, apart from the panels so they can be checked alone:
// the card level odds of each prop level, where the cards of a draw are laid out, and what a contest tier
// asks of the player.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace cr::arc {

// Weights out of 100 for card levels 1 to 5 when drawing with props of `propLv` (1 to 3; any other level
// draws as level 1).
const std::vector<float>& CardLvWeights(int propLv);
// The odds as a player reads them: "1★40%  2★32%  3★25%  4★3%" (levels that cannot come are left out).
std::string OddsText(int propLv);

// Where the j-th of `count` drawn cards lies on the reward overlay (up to five in a row, two rows
// beyond), and the scale all of them take.
struct RewardSlot {
    eng::Vector2 pos;
    float scale = 1;
};
RewardSlot RewardSlotOf(int count, int j);

// The contest tiers 1 to 4: the entry fee (10 x tier + 10 coins), and the cards a player must own more
// than (tier + 3, copies counted).
inline constexpr int kContestTiers = 4;
int ContestFee(int tier);
int ContestCardsAbove(int tier);
// Why a tier cannot be entered with `coins` and `ownedCards`: "cards", "coins" (both, in that order, when
// both fall short); empty when it can.
std::vector<std::string> ContestRefusal(int tier, int coins, int ownedCards);

}  // namespace cr::arc
