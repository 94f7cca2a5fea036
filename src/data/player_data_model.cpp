#include "data/player_data_model.h"
#include "data/json_io.h"

#include "data/saturate.h"

namespace cr {

std::pair<int, int> PlayerDataModel::Range(std::string_view name) {
    if (name == "coins" || name == "gems" || name == "keys" || name == "chestOpenNum") return {0, kMaxCount};
    if (name == "music" || name == "sound") return {0, 1};
    if (name == "buff2Lv") return {0, kMaxBuff2Lv};
    if (name == "buff3Lv") return {0, kMaxBuff3Lv};
    return {0, kMaxLevel};  // Lv, attackLv, buff1Lv
}

void PlayerDataModel::Raise(int& field, long long n) {
    SatRaise(*this, field, n);
}

void PlayerDataModel::Repair(json::Issues& issues, const std::string& path) {
    ClampIntegers(*this, issues, path);
    for (size_t i = 0; i < currentMissions.size(); ++i) {
        auto& m = currentMissions[i];
        std::string at = path + ".currentMissions[" + std::to_string(i) + "]";
        json::ClampNumbers(m.targetNum, 0, json::kTableNumberLimit, issues, at + ".targetNum");
        json::ClampNumbers(m.currentNum, 0, m.targetNum, issues, at + ".currentNum");
    }
    // The reward card is a copy of a table record and keeps the tables' range.
    json::ClampNumbers(MissionRewardCardInfo, -json::kTableNumberLimit, json::kTableNumberLimit, issues,
                       path + ".MissionRewardCardInfo");
    // Every active set has one tier per mission; a save that lost some tiers gets them back closed.
    if (!currentMissions.empty() && RewardCollectionStatus.size() != currentMissions.size()) {
        issues.Add(path + ".RewardCollectionStatus",
                   std::to_string(RewardCollectionStatus.size()) + " tiers for " +
                       std::to_string(currentMissions.size()) + " missions",
                   "resized");
        RewardCollectionStatus.resize(currentMissions.size(), false);
    }
}

}  // namespace cr
