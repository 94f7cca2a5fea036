#pragma once
// The three permanent upgrades sold on the upgrade panel: which record field holds each level, what the
// next level costs and how high each can go.
#include "data/player_data_model.h"

namespace cr::upgrades {

inline constexpr int kCount = 3;
// Upgrade 1 has no highest level.
inline constexpr int kNoLimit = -1;

// Coins for the level after `level`, the same for every upgrade.
constexpr int Price(int level) {
    return level * 10 + 10;
}
// The highest level upgrade `which` (1 to 3) reaches: the card odds saturate at 200, the buff chance
// reaches 100 % at 198.
constexpr int MaxLevel(int which) {
    return which == 2 ? 200 : which == 3 ? 198 : kNoLimit;
}
// The record field of upgrade `which` (1 to 3).
int& Level(PlayerDataModel& player, int which);
int Level(const PlayerDataModel& player, int which);
// Whether upgrade `which` can still rise.
bool CanRise(const PlayerDataModel& player, int which);

}  // namespace cr::upgrades
