#include "collection/roster/upgrade_rules.h"

namespace cr::upgrades {

int& Level(PlayerDataModel& player, int which) {
    return which == 2 ? player.buff2Lv : which == 3 ? player.buff3Lv : player.buff1Lv;
}

int Level(const PlayerDataModel& player, int which) {
    return Level(const_cast<PlayerDataModel&>(player), which);
}

bool CanRise(const PlayerDataModel& player, int which) {
    const int max = MaxLevel(which);
    // Upgrade 1 has no highest level of its own, but stops at the highest level a save holds.
    return Level(player, which) < (max == kNoLimit ? PlayerDataModel::Range("buff1Lv").second : max);
}

}  // namespace cr::upgrades
