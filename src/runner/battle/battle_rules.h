#pragma once
// The arithmetic and tables of the battles, free of scene objects: blows, the enemy card levels of a level,
// and which slots a layout needs before the fight may start.
#include <string>
#include <vector>

#include "data/config_records.h"
#include "platform/core/core.h"
#include "runner/battle/battle_type.h"

namespace cr::battle {

// Nearest integer, exact halves to the even one (2.5 -> 2, 3.5 -> 4); held within an int.
int RoundHalfEven(float v);
// The blow a card of attack `atk` deals to a card of defence `def`: atk / (def * 2 + 3) * atk in single
// precision, rounded at the end.
int LaneBlow(int atk, int def);
// Exchanges a duel in which no blow can lower the other side's hit points runs before it ends as a tie:
// such a duel could never end (a table where every card's attack is 0, or every defence so high that
// every blow rounds to 0).
inline constexpr int kStalemateRounds = 6;
// Whether a duel whose blows are `toEnemy` and `toPlayer` (or a boss's and its strikers') can never end.
inline bool CannotEnd(int toEnemy, int toPlayer) {
    return toEnemy <= 0 && toPlayer <= 0;
}
// The warning for a card table holding cards that cannot wound each other (a card and a copy of itself
// too), naming one pair; empty when every duel of two of its cards can end.
std::string EndlessDuelWarning(const CardList& table);
// One striker's unrounded share of a boss exchange: atk * (atk / (2 * def + 3)).
float BossShare(int atk, int def);
// The blow a boss of attack `atk` deals to one slot card of defence `def`.
int BossBlow(int atk, int def);

// Card levels (1-based) of the enemy cards of level index `lv`, in list order. A boss level has one card.
// `failGuidePending`: the fail tutorial has not been shown yet (it makes level number 4 hard).
std::vector<int> EnemyCardLevels(int lv, bool failGuidePending, eng::Random& rng);
inline bool IsBossLevelNumber(int n) {
    return n % 5 == 0;
}

// Which slots of a layout hold a player card; the fight may start once all those the layout uses do.
// Boss slots are bought from the card library with the run's power: once the library has no card left
// that the power pays for, the boss is fought with what the slots hold, or the level could never end.
struct SlotFill {
    bool left = false, mid = false, right = false;
    bool bossL = false, bossM = false, bossR = false;
    bool libraryOffersPick = true;  // the card library still has a card the power pays for
};
bool FightReady(BattleType type, const SlotFill& fill);

// Whether the card library lets a card be picked for a boss slot: a copy not placed in this battle yet
// and a price within the run's power.
inline bool LibraryPickable(int freeCopies, int price, int power) {
    return freeCopies > 0 && price <= power;
}

}  // namespace cr::battle
