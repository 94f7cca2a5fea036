// The mission data of DataManager: drawing, counting, claiming and the reward tiers.
#include <algorithm>
#include <set>

#include "data/data_manager.h"
#include "data/save_key.h"

namespace cr {

namespace {

// Also sets the number of reward tiers, since CheckPlayerTaskState adds one collected flag for
// each mission it draws.
constexpr int kActiveMissions = 5;
// Tiers count from 0, so this is the fifth and last tier of a full set. The other tiers pay coins.
constexpr int kCardTier = 4;

}  // namespace

// Draws a set only when none is active, so repeated calls leave a running set and its flags alone.
// It stores nothing itself; saving is left to the caller.
void DataManager::CheckPlayerTaskState() {
    auto& active = playerData.currentMissions;
    if (!active.empty()) return;
    playerData.RewardCollectionStatus.clear();

    std::set<std::string> names;
    for (const auto& m : missionList.list) names.insert(m.name);
    // A pool with fewer distinct task keys than active slots would never finish the draw below.
    int count = std::min<int>(kActiveMissions, static_cast<int>(names.size()));
    if (count < kActiveMissions)
        eng::LogError("Mission pool has " + std::to_string(names.size()) + " distinct task keys; drawing " +
                      std::to_string(count) + " missions instead of " + std::to_string(kActiveMissions));

    auto& rng = eng::Context::Current().random();
    for (int n = 0; n < count; ++n) {
        playerData.MissionRewardCardInfo = GetRandomCard(4);
        const MissionInfo* pick = nullptr;
        // Draws again until the name is new to the set. This ends because count is at most the
        // number of distinct names, and with an empty pool the loop is not entered, so the list is
        // not indexed.
        do {
            pick = &missionList
                        .list[static_cast<size_t>(rng.Range(0, static_cast<int>(missionList.list.size())))];
        } while (std::any_of(active.begin(), active.end(),
                             [&](const MissionInfo& m) { return m.name == pick->name; }));
        // The set holds copies, so progress and the finish flag change the player's record and not
        // the mission table.
        active.push_back(*pick);
        playerData.RewardCollectionStatus.push_back(false);
    }
}

// Stopping at the first match is enough because the draw keeps names unique within a set. Progress
// is changed in memory only.
void DataManager::AssignTasks(const std::string& name, int finishNum) {
    for (auto& m : playerData.currentMissions)
        if (m.name == name) {
            m.IncreaseTaskProgress(finishNum);
            return;
        }
}

// Only marks the mission as finished: it pays nothing and does not save. Returns false for a bad
// index, a mission already claimed or one that is not ready.
bool DataManager::ClaimMission(int index) {
    auto& active = playerData.currentMissions;
    if (index < 0 || index >= static_cast<int>(active.size())) return false;
    auto& m = active[static_cast<size_t>(index)];
    if (m.finish || !m.Ready()) return false;
    m.finish = true;
    return true;
}

int DataManager::GetClaimedMissionCount() const {
    return static_cast<int>(std::count_if(playerData.currentMissions.begin(),
                                          playerData.currentMissions.end(),
                                          [](const MissionInfo& m) { return m.finish; }));
}

// A tier outside the current set also gives false, so false does not prove that the tier exists.
bool DataManager::IsRewardTierCollected(int tier) const {
    const auto& status = playerData.RewardCollectionStatus;
    return tier >= 0 && tier < static_cast<int>(status.size()) && status[static_cast<size_t>(tier)];
}

bool DataManager::CollectMissionReward(int tier, const std::function<void()>& beforeRedraw) {
    auto& status = playerData.RewardCollectionStatus;
    if (tier < 0 || tier >= static_cast<int>(status.size()) || status[static_cast<size_t>(tier)] ||
        !IsRewardTierOpen(tier))
        return false;
    status[static_cast<size_t>(tier)] = true;
    bool characterWon = false;
    if (tier == kCardTier) {
        // The card must be paid before the redraw below, which replaces MissionRewardCardInfo.
        SetCardCount(playerData.MissionRewardCardInfo.id, 1);
        characterWon = UnlockMissionCharacter();
    } else {
        int coins = MissionRewardCoins(tier);
        UpdataCoins(coins);
        RaiseAchieveTask("ObtainCoins", coins);
    }
    if (std::all_of(status.begin(), status.end(), [](bool collected) { return collected; })) {
        // Last moment at which the callback can still see the finished set and its flags.
        if (beforeRedraw) beforeRedraw();
        // Without this, CheckPlayerTaskState would return early and keep the old set.
        playerData.currentMissions.clear();
        CheckPlayerTaskState();
    }
    // A collected tier is stored at once, so a restart cannot pay it twice; a character it won goes in
    // the same transaction, so the tier is never stored collected without it.
    if (characterWon)
        Store({SaveKey::PlayerData, SaveKey::CharacterList});
    else
        SavePlayerData();
    auto* hooks = eng::Context::Current().FindService<DataHooks>();
    if (hooks && hooks->notify) hooks->notify("updatePlayerInfo");
    return true;
}

// Changes memory only. True means a locked mission character was opened, which tells the caller to
// store CharacterList as well.
bool DataManager::UnlockMissionCharacter() {
    const std::string name = GetNeMisReChar();
    for (auto& c : characterList.list)
        if (c.name == name && c.lockState && c.lockType == LockType::Mission) {
            c.lockState = false;
            return true;
        }
    return false;
}

bool DataManager::HasMissionToClaim() const {
    return std::any_of(playerData.currentMissions.begin(), playerData.currentMissions.end(),
                       [](const MissionInfo& m) { return m.Ready() && !m.finish; });
}

}  // namespace cr
