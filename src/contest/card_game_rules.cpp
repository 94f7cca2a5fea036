/*
 * Turns tiers, card levels and turn counts into the contest's numbers through small tables and
 * sums, keeping no state between calls. The random decisions go through WeightedPick to the data
 * manager's weighted draw: RollFlip for a card, ForceOfIndex for the opponent's pick.
 */
#include "contest/card_game_rules.h"

#include <array>
#include <cstdio>

#include "data/data_manager.h"

namespace cr::contest {

const TierRules* RulesForTier(int tier) {
    static const std::array<TierRules, 4> tiers = {{
        {3, {1, 1, 2}, {45, 30, 25}, "小李"},
        {4, {2, 2, 3, 3}, {35, 35, 30}, "小刘"},
        {5, {3, 3, 3, 4, 4}, {20, 45, 35}, "小美"},
        {6, {4, 4, 4, 5, 5, 5}, {10, 50, 40}, "小张"},
    }};
    if (tier < 1 || tier > 4) return nullptr;
    // The table is static, so the pointer stays valid after the call.
    return &tiers[static_cast<size_t>(tier - 1)];
}

float BaseProb(int lv, float fallback) {
    static constexpr std::array<float, 5> base = {15, 13, 11, 8, 5};
    if (lv < 1 || lv > 5) return fallback;
    return base[static_cast<size_t>(lv - 1)];
}

float FlipChance(float base, float force, float extra, bool ownCard) {
    return base + force + extra + (ownCard ? kSideBonus : 0);
}

float ExtraStep(int rounds) {
    if (rounds <= 5) return 1;
    if (rounds <= 10) return 5;
    return 10;
}

float ExtraAfter(int rounds) {
    // Seven turns give 5 × 1 + 2 × 5 = 15; zero turns give 0.
    float extra = 0;
    for (int n = 1; n <= rounds; ++n) extra += ExtraStep(n);
    return extra;
}

float ForceOfIndex(int index) {
    return index == 2 ? 14.f : index == 1 ? 7.f : 0.f;
}

int WeightedPick(const std::vector<float>& weights, float total) {
    return DataManager::GetRandomCardLv(weights, total);
}

// A chance above 100 is a sure flip: the first weight alone already exceeds any draw up to 100,
// though the second is negative.
bool RollFlip(float chance) {
    return WeightedPick({chance, 100 - chance}, 100) == 0;
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace cr::contest
