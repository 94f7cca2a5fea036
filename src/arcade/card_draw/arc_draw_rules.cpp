/*
 * Holds the plain arithmetic of the card draw and the contest entry; the functions keep no
 * changing state, so the same input gives the same answer.
 */
#include "arcade/card_draw/arc_draw_rules.h"

#include <algorithm>

namespace cr::arc {

const std::vector<float>& CardLvWeights(int propLv) {
    // Each row adds up to 100, the total that DrawCards passes along with it.
    static const std::vector<float> kWeights[3] = {
        {40, 32, 25, 3, 0},
        {35, 35, 25, 5, 0},
        {15, 25, 35, 20, 5},
    };
    return kWeights[propLv >= 1 && propLv <= 3 ? propLv - 1 : 0];
}

std::string OddsText(int propLv) {
    const auto& w = CardLvWeights(propLv);
    std::string s;
    for (size_t i = 0; i < w.size(); ++i) {
        if (w[i] <= 0) continue;
        if (!s.empty()) s += "  ";
        s += std::to_string(i + 1) + "★" + std::to_string(static_cast<int>(w[i])) + "%";
    }
    return s;
}

RewardSlot RewardSlotOf(int count, int j) {
    RewardSlot slot;
    // One card keeps full size, three take 0.7, and from five on the scale stays at 0.4.
    slot.scale = std::clamp(1 - 0.15f * static_cast<float>(count - 1), 0.4f, 1.f);
    // The 900 wide area is shared by at most five columns. Ten cards give 180 each, with centres
    // from -360 to 360, and cards 5 to 9 start again at the left in the lower row.
    const float w = 900.f / static_cast<float>(std::clamp(count, 1, 5));
    const int column = j < 5 ? j : j - 5;
    slot.pos.x = w * 0.5f - 450 + w * static_cast<float>(column);
    slot.pos.y = count <= 5 ? 0 : j < 5 ? 135 : -135;
    return slot;
}

int ContestFee(int tier) {
    return 10 * tier + 10;
}

int ContestCardsAbove(int tier) {
    return tier + 3;
}

std::vector<std::string> ContestRefusal(int tier, int coins, int ownedCards) {
    std::vector<std::string> why;
    // Owning exactly the limit is still too few, while coins equal to the fee are enough.
    if (ownedCards <= ContestCardsAbove(tier)) why.emplace_back("cards");
    if (coins < ContestFee(tier)) why.emplace_back("coins");
    return why;
}

}  // namespace cr::arc
