/*
 * Works out blows in single precision with one rounding at the end, picks the enemy card levels of
 * a level from fixed tables, and decides whether a layout's slots let the fight start. The
 * functions keep no state between calls; the random generator is the caller's. EndlessDuelWarning
 * runs every pair of a card table through LaneBlow and CannotEnd, so a change to the blow formula
 * changes which tables it warns about.
 */
#include "runner/battle/battle_rules.h"

#include <array>
#include <climits>
#include <cmath>

namespace cr::battle {

namespace {

using Levels = std::array<int, 3>;

// One row of the level table: up to this level number, the pre-boss levels, the boss card, the others.
struct Band {
    int upTo;
    Levels preBoss;
    int boss;
    Levels other;
};

// Rows must stay in rising order of `upTo`, because EnemyCardLevels takes the first row that
// reaches the level number. Number 34 skips the first three rows and, as a pre-boss level, gets 2,
// 3, 4 from the fourth.
constexpr std::array<Band, 7> kBands{{
    {10, {2, 3, 2}, 3, {1, 2, 1}},
    {20, {3, 2, 3}, 4, {1, 2, 2}},
    {30, {2, 4, 2}, 4, {1, 3, 1}},
    {40, {2, 3, 4}, 5, {1, 2, 3}},
    {50, {3, 3, 4}, 5, {2, 3, 2}},
    {60, {2, 4, 4}, 5, {1, 3, 3}},
    {70, {3, 4, 4}, 5, {2, 3, 3}},
}};
constexpr std::array<Levels, 3> kLatePreBoss{{{3, 3, 4}, {3, 4, 5}, {4, 4, 5}}};
constexpr std::array<Levels, 3> kLateOther{{{2, 2, 4}, {2, 3, 4}, {3, 3, 4}}};

std::vector<int> Of(const Levels& l) {
    return {l.begin(), l.end()};
}

}  // namespace

int RoundHalfEven(float v) {
    // The default floating-point environment rounds to nearest, ties to even. Blows of the tables' largest
    // attacks pass the int range, and converting those is undefined.
    const double rounded = std::nearbyint(static_cast<double>(v));
    // The comparison is negated so that NaN, which fails every comparison, lands here too and
    // becomes 0.
    if (!(rounded > INT_MIN)) return std::isnan(rounded) ? 0 : INT_MIN;
    return rounded < INT_MAX ? static_cast<int>(rounded) : INT_MAX;
}

std::string EndlessDuelWarning(const CardList& table) {
    std::vector<const CardInfo*> cards;
    for (const auto& level : table.list)
        for (const auto& card : level.cards) cards.push_back(&card);
    long long endless = 0;
    const CardInfo *a = nullptr, *b = nullptr;
    // `j` starts at `i`, so a pair is counted once and a card also meets its own copy.
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i; j < cards.size(); ++j)
            if (CannotEnd(LaneBlow(cards[i]->atk, cards[j]->def), LaneBlow(cards[j]->atk, cards[i]->def))) {
                if (endless++ == 0) a = cards[i], b = cards[j];
            }
    if (endless == 0) return {};
    auto name = [](const CardInfo* c) { return c->name + " (" + std::to_string(c->id) + ")"; };
    return "Config/CardList: " + std::to_string(endless) + " pair(s) of cards cannot wound each other, as " +
           name(a) + " and " + name(b) + " cannot; a duel between such cards ends as a tie after " +
           std::to_string(kStalemateRounds) + " exchanges";
}

int LaneBlow(int atk, int def) {
    const float a = static_cast<float>(atk);
    // Attack 10 against defence 1 gives 10 / 5 * 10 = 20. Attack 1 against defence 1 gives 0.2,
    // which rounds to a blow of 0.
    return RoundHalfEven(a / static_cast<float>(def * 2 + 3) * a);
}

float BossShare(int atk, int def) {
    const float a = static_cast<float>(atk);
    return a * (a / static_cast<float>(2 * def + 3));
}

int BossBlow(int atk, int def) {
    return RoundHalfEven(BossShare(atk, def));
}

std::vector<int> EnemyCardLevels(int lv, bool failGuidePending, eng::Random& rng) {
    const int n = lv + 1;
    if (n <= 3) return {1, 1, 1};
    if (n == 4) return failGuidePending ? std::vector<int>{3, 3, 3} : std::vector<int>{1, 1, 1};
    // Level numbers ending in 4 or 9 come right before a boss: 14 % 5 is 4, and 15 is the boss.
    const bool boss = IsBossLevelNumber(n), preBoss = n % 5 == 4;
    for (const Band& b : kBands) {
        if (n > b.upTo) continue;
        if (boss) return {b.boss};
        return Of(preBoss ? b.preBoss : b.other);
    }
    if (boss) return {5};
    // Only non-boss levels past the last band draw from `rng`. The pick indexes three rows, so it
    // has to stay within 0 to 2.
    const int pick = rng.Range(0, 3);
    return Of(preBoss ? kLatePreBoss[static_cast<size_t>(pick)] : kLateOther[static_cast<size_t>(pick)]);
}

bool FightReady(BattleType type, const SlotFill& f) {
    switch (type) {
        case BattleType::OneLine:
            return f.mid;
        case BattleType::TwoLine:
            return f.left && f.right;
        case BattleType::ThreeLine:
            return f.left && f.right && f.mid;
        case BattleType::CrossLine:
            return (f.bossL && f.bossM && f.bossR) || !f.libraryOffersPick;
    }
    // Reached only by a value outside the four layouts, for which the fight never starts.
    return false;
}

}  // namespace cr::battle
