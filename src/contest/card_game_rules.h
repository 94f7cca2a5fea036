#pragma once
// The contest's numbers as pure functions: the stake and the opponent of each tier, the flip chance of a
// table card, the extra bonus that grows every full turn cycle, and the weighted pick both random
// decisions use.
#include <string>
#include <vector>

namespace cr::contest {

struct TierRules {
    int stake = 0;                    // cards each side stakes
    std::vector<int> opponentLevels;  // levels of the opponent's cards, in table order
    std::vector<float> forceWeights;  // the opponent's weights for force 0, 7 and 14
    const char* opponent = "";        // the opponent's name
};

// The rules of tier 1 to 4; null for any other tier.
const TierRules* RulesForTier(int tier);

// Base flip chance (percent) of a card level: 15, 13, 11, 8, 5 for levels 1 to 5; `fallback` otherwise.
float BaseProb(int lv, float fallback);
// The bonus of the side that slaps its own card.
inline constexpr float kSideBonus = 7;
// Flip chance in percent: base + force + extra + the side bonus when the card is the slapper's own.
float FlipChance(float base, float force, float extra, bool ownCard);
// How much the extra bonus rises when `rounds` opponent turns have completed (the new count).
float ExtraStep(int rounds);
// The extra bonus after `rounds` completed opponent turns (the sum of the steps).
float ExtraAfter(int rounds);
// The slap force of a pick over the three force weights: 0, 7, 14.
float ForceOfIndex(int index);

// The weighted pick: r uniform in [0, total]; the first index whose running sum exceeds r, else 0.
int WeightedPick(const std::vector<float>& weights, float total);
// True when a weighted pick over [chance, 100 - chance] lands on the first weight.
bool RollFlip(float chance);

// A number as the log shows it: no trailing zeros ("36", "15.5").
std::string Num(float v);

}  // namespace cr::contest
