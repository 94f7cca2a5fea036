#include "data/arc_data_model.h"

#include <cstring>

#include "data/saturate.h"

namespace cr {

float ArcDataModel::ArcPlayerMoveSpeed() const {
    float speed = arcPlayerMoveSpeedBase;
    if (playerSpeedLv > 0) speed += arcPlayerMoveSpeedBase * static_cast<float>(playerSpeedLv) * 0.05f;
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
    return Saturate(base * (static_cast<long long>(level) + 1));
}

void ArcDataModel::Repair(json::Issues& issues, const std::string& path) {
    Fields(*this, [&](const char* name, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            // The upgrade levels feed the speed and capacity formulas; the rest are counts and coins.
            bool level = std::strcmp(name, "playerSpeedLv") == 0 || std::strcmp(name, "playerCapLv") == 0;
            int fixed = std::clamp(field, 0, level ? kMaxLevel : kMaxCount);
            if (fixed == field) return;
            issues.Add(path + "." + name,
                       std::to_string(field) + " out of range, set to " + std::to_string(fixed));
            field = fixed;
        }
    });
}

}  // namespace cr
