#include "autoplay/placement.h"

#include <algorithm>

#include "autoplay/duel.h"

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

namespace {

struct Plan {
    int wins = -1, margin = 0;
    std::vector<int> cardOf;  // per free slot
};

// Tries every way of giving the free slots distinct cards (a hand is a handful, three lanes at most).
void Search(const std::vector<int>& cards, const std::vector<CardStats>& enemy, const CardBook& book,
            const std::vector<HandCard>& hand, std::vector<int>& pick, std::vector<bool>& used, Plan& best) {
    if (pick.size() == enemy.size()) {
        int wins = 0, margin = 0;
        for (size_t s = 0; s < pick.size(); ++s) {
            DuelOutcome o = Duel(book.Stats(hand[pick[s]].id), enemy[s]);
            wins += o.won, margin += o.margin;
        }
        if (wins > best.wins || (wins == best.wins && margin > best.margin)) best = {wins, margin, pick};
        return;
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        if (used[i]) continue;
        used[i] = true, pick.push_back(cards[i]);
        Search(cards, enemy, book, hand, pick, used, best);
        used[i] = false, pick.pop_back();
    }
}

}  // namespace

std::vector<Placement> PlanPlacement(const std::vector<HandCard>& hand, const std::vector<BattleSlot>& slots,
                                     const CardBook& book, const std::map<std::string, CardStats>& enemies) {
    std::vector<int> cards;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i)
        if (!hand[i].placed) cards.push_back(i);
    std::stable_sort(cards.begin(), cards.end(), [&](int a, int b) {
        return Strength(book.Stats(hand[a].id)) > Strength(book.Stats(hand[b].id));
    });
    std::vector<int> free;
    std::vector<CardStats> enemy;
    for (int s = 0; s < static_cast<int>(slots.size()); ++s) {
        if (slots[s].filled) continue;
        free.push_back(s);
        if (auto it = enemies.find(slots[s].lane); it != enemies.end()) enemy.push_back(it->second);
    }
    std::vector<Placement> moves;
    if (!free.empty() && enemy.size() == free.size() && cards.size() >= free.size()) {
        Plan best;
        std::vector<int> pick;
        std::vector<bool> used(cards.size());
        Search(cards, enemy, book, hand, pick, used, best);
        for (size_t i = 0; i < free.size(); ++i) moves.push_back({best.cardOf[i], free[i]});
        return moves;
    }
    size_t next = 0;
    for (int s = 0; s < static_cast<int>(slots.size()) && next < cards.size(); ++s)
        if (!slots[s].filled) moves.push_back({cards[next++], s});
    return moves;
}

namespace {

// A library card's worth: its level first (most collection cards were never seen on the road), then
// what its numbers say when they are known.
double LibraryValue(const LibraryItem& item, const CardBook& book) {
    const CardStats s = book.Stats(item.id);
    return (item.id / 100) * 1000.0 + (s.hp > 0 ? std::min(999.0, Strength(s) - 1000) : 0);
}

struct Pick {
    const LibraryItem* item;
    double value;
};

// The best total value of `left` more picks from `picks[from..]` within `power`, copies permitting.
double BestFill(const std::vector<Pick>& picks, size_t from, int left, int power, std::vector<int>& used) {
    if (left == 0) return 0;
    double best = -1;
    for (size_t i = from; i < picks.size(); ++i) {
        const LibraryItem& it = *picks[i].item;
        if (used[i] >= it.currCount || it.price > power) continue;
        ++used[i];
        const double rest = BestFill(picks, i, left - 1, power - it.price, used);
        --used[i];
        if (rest >= 0) best = std::max(best, picks[i].value + rest);
    }
    return best;
}

}  // namespace

const LibraryItem* ChooseLibraryCard(const LibraryView& library, int open, const CardBook& book) {
    std::vector<Pick> picks;
    for (const LibraryItem& item : library.items)
        if (item.interactable && !item.path.empty() && item.currCount > 0)
            picks.push_back({&item, LibraryValue(item, book)});
    if (picks.empty()) return nullptr;
    std::stable_sort(picks.begin(), picks.end(),
                     [](const Pick& a, const Pick& b) { return a.value > b.value; });
    // A handful of the strongest and of the cheapest is all a fill of three slots can use.
    std::vector<Pick> pool(picks.begin(), picks.begin() + std::min<size_t>(picks.size(), 10));
    std::vector<Pick> cheap = picks;
    std::stable_sort(cheap.begin(), cheap.end(),
                     [](const Pick& a, const Pick& b) { return a.item->price < b.item->price; });
    for (size_t i = 0; i < cheap.size() && i < 6; ++i)
        if (std::none_of(pool.begin(), pool.end(), [&](const Pick& p) { return p.item == cheap[i].item; }))
            pool.push_back(cheap[i]);
    const Pick* chosen = nullptr;
    double chosenTotal = -1;
    std::vector<int> used(pool.size());
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i].item->price > library.power) continue;
        ++used[i];
        const double rest = BestFill(pool, 0, open - 1, library.power - pool[i].item->price, used);
        --used[i];
        if (rest >= 0 && pool[i].value + rest > chosenTotal)
            chosen = &pool[i], chosenTotal = pool[i].value + rest;
    }
    // No fill of every slot fits the power: the cheapest card, and the fight waits for what comes.
    return chosen ? chosen->item : cheap.front().item;
}

}  // namespace cr::autoplay
