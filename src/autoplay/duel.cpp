#include "autoplay/duel.h"

#include <cmath>

namespace cr::autoplay {

namespace {

int Blow(int atk, int def) {
    const float a = static_cast<float>(atk);
    return static_cast<int>(std::nearbyint(a / static_cast<float>(def * 2 + 3) * a));
}

// More exchanges than any real pair of cards needs; two cards that cannot hurt each other stop here.
constexpr int kMaxExchanges = 10000;

}  // namespace

DuelOutcome Duel(const CardStats& player, const CardStats& enemy) {
    const int toEnemy = Blow(player.atk, enemy.def), toPlayer = Blow(enemy.atk, player.def);
    int p = player.hp, e = enemy.hp;
    for (int i = 0; i < kMaxExchanges && p > 0 && e > 0; ++i) {
        e = std::max(0, e - toEnemy);
        // The blow that fells the enemy is answered only when the player's card outlasts the counter.
        if (e > 0 || p > toPlayer) p = std::max(0, p - toPlayer);
    }
    return {p > e, p - e};
}

}  // namespace cr::autoplay
