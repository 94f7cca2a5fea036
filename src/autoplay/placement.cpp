#include "autoplay/placement.h"

#include <algorithm>

namespace cr::autoplay {

namespace {

// A typical enemy's attack and defence, for judging a card alone.
constexpr double kEnemyAtk = 12, kEnemyDef = 3;

}  // namespace

void CardBook::Note(const RoadItem& item) {
    if (item.kind == "card" && item.id != 0) seen_[item.id] = {item.lv, item.hp, item.atk, item.def};
}

CardStats CardBook::Stats(int id) const {
    auto it = seen_.find(id);
    if (it != seen_.end()) return it->second;
    return {id / 100, 0, 0, 0};
}

double Strength(const CardStats& s) {
    if (s.atk == 0 && s.hp == 0) return s.lv;  // unseen: only its level is known
    // The lane duel: a blow is attack squared over twice the defence plus 3.
    const double dealt = double(s.atk) * s.atk / (kEnemyDef * 2 + 3);
    const double taken = kEnemyAtk * kEnemyAtk / (s.def * 2.0 + 3);
    return 1000 + dealt * (s.hp / std::max(1.0, taken));
}

std::vector<Placement> PlanPlacement(const std::vector<HandCard>& hand, const std::vector<BattleSlot>& slots,
                                     const CardBook& book) {
    std::vector<int> cards;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i)
        if (!hand[i].placed) cards.push_back(i);
    std::stable_sort(cards.begin(), cards.end(), [&](int a, int b) {
        return Strength(book.Stats(hand[a].id)) > Strength(book.Stats(hand[b].id));
    });
    std::vector<Placement> moves;
    size_t next = 0;
    for (int s = 0; s < static_cast<int>(slots.size()) && next < cards.size(); ++s)
        if (!slots[s].filled) moves.push_back({cards[next++], s});
    return moves;
}

}  // namespace cr::autoplay
