/*
 * Turns the stored arcade levels into walking speed, carrying capacity and upgrade prices, and
 * keeps the stored integers within the bounds Range gives.
 */
#include "data/arc_data_model.h"

#include "data/saturate.h"

namespace cr {

float ArcDataModel::ArcPlayerMoveSpeed() const {
    float speed = arcPlayerMoveSpeedBase;
    if (playerSpeedLv > 0) speed += arcPlayerMoveSpeedBase * static_cast<float>(playerSpeedLv) * 0.05f;
    // The scooter multiplies the level bonus too: base 5 at level 4 gives 6, then 9.
    if (!scooterOnLock) speed *= 1.5f;
    return speed;
}

int ArcDataModel::ArcPlayerCap() const {
    return SatAdd(playerCapLv, arcPlayerCapBase);
}

int& ArcDataModel::UpgradeLv(int type) {
    return type == 2 ? playerCapLv : type == 3 ? playerSellLv : playerSpeedLv;
}

int ArcDataModel::UpgradePrice(int type, int level) {
    const long long base = type == 2 ? 150 : type == 3 ? 20 : 50;
    // Formed in long long because a sell level may reach kMaxCount, and 20 times that passes int.
    return Saturate(base * (static_cast<long long>(level) + 1));
}

std::pair<int, int> ArcDataModel::Range(std::string_view name) {
    return {0, name == "playerSpeedLv" || name == "playerCapLv" ? kMaxLevel : kMaxCount};
}

void ArcDataModel::Raise(int& field, long long n) {
    SatRaise(*this, field, n);
}

void ArcDataModel::Repair(json::Issues& issues, const std::string& path) {
    ClampIntegers(*this, issues, path);
}

}  // namespace cr
