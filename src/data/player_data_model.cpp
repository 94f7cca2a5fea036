#include "data/player_data_model.h"
#include "data/json_io.h"

#include <algorithm>

namespace cr {

namespace {

void ClampField(int& field, int lo, int hi, json::Issues& issues, const std::string& path) {
    int fixed = std::clamp(field, lo, hi);
    if (fixed == field) return;
    issues.Add(path, std::to_string(field) + " out of range", "set to " + std::to_string(fixed));
    field = fixed;
}

}  // namespace

void PlayerDataModel::Repair(json::Issues& issues, const std::string& path) {
    constexpr int kMax = kMaxCount;
    ClampField(Lv, 0, kMaxLevel, issues, path + ".Lv");
    ClampField(coins, 0, kMax, issues, path + ".coins");
    ClampField(gems, 0, kMax, issues, path + ".gems");
    ClampField(keys, 0, kMax, issues, path + ".keys");
    ClampField(attackLv, 0, kMaxLevel, issues, path + ".attackLv");
    ClampField(music, 0, 1, issues, path + ".music");
    ClampField(sound, 0, 1, issues, path + ".sound");
    ClampField(buff1Lv, 0, kMaxLevel, issues, path + ".buff1Lv");
    ClampField(buff2Lv, 0, kMaxBuff2Lv, issues, path + ".buff2Lv");
    ClampField(buff3Lv, 0, kMaxBuff3Lv, issues, path + ".buff3Lv");
    ClampField(chestOpenNum, 0, kMax, issues, path + ".chestOpenNum");
    for (size_t i = 0; i < currentMissions.size(); ++i) {
        auto& m = currentMissions[i];
        std::string at = path + ".currentMissions[" + std::to_string(i) + "]";
        ClampField(m.targetNum, 0, static_cast<int>(json::kTableNumberLimit), issues, at + ".targetNum");
        ClampField(m.currentNum, 0, m.targetNum, issues, at + ".currentNum");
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
