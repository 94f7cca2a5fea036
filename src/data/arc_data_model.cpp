#include "data/arc_data_model.h"

namespace cr {

float ArcDataModel::ArcPlayerMoveSpeed() const {
    float speed = arcPlayerMoveSpeedBase;
    if (playerSpeedLv > 0) speed += arcPlayerMoveSpeedBase * static_cast<float>(playerSpeedLv) * 0.05f;
    if (!scooterOnLock) speed *= 1.5f;
    return speed;
}

void ArcDataModel::Repair(json::Issues& issues, const std::string& path) {
    Fields(*this, [&](const char* name, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            if (field >= 0) return;
            issues.Add(path + "." + name, std::to_string(field) + " out of range, set to 0");
            field = 0;
        }
    });
}

}  // namespace cr
