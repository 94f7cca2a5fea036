#pragma once
// The player's saved progress, stored as JSON under "PlayerData".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/config_records.h"
#include "data/json_fwd.h"

namespace cr {

struct PlayerDataModel {
    int Lv = 0;  // level index, 0-based; the level shown is Lv + 1
    int coins = 0;
    int gems = 0;
    int keys = 0;
    std::string character = "Default";  // worn character
    int attackLv = 0;
    std::string cardSkin = "Level0";  // chosen card frame
    int music = 1;                    // mirrored to "MusicSet" only
    int sound = 1;
    int buff1Lv = 0;  // money pickups
    int buff2Lv = 0;  // card level chances
    int buff3Lv = 0;  // hidden card bonus chance
    std::vector<MissionInfo> currentMissions;
    std::vector<bool> RewardCollectionStatus;  // per reward tier
    CardInfo MissionRewardCardInfo;
    int chestOpenNum = 0;

    // Highest levels of the upgrades the rules read.
    static constexpr int kMaxLevel = 10000000;  // far beyond play; keeps every rule's arithmetic in range
    // Highest coins, gems, keys and counts: half the int range, so adding any amount the game pays out
    // (or a second such total) cannot overflow.
    static constexpr int kMaxCount = 1000000000;
    static constexpr int kMaxBuff2Lv = 200;
    static constexpr int kMaxBuff3Lv = 198;

    // The range a load accepts for the integer member `name`.
    static std::pair<int, int> Range(std::string_view name);
    // Adds `n` to an integer member (`player.Raise(player.keys, 1)`), held within its Range.
    void Raise(int& field, long long n);
    // Brings values a damaged or edited save may hold back into the game's range; each change is
    // reported. The rest of the record is kept.
    void Repair(json::Issues& issues, const std::string& path);

    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("Lv", s.Lv);
        v("coins", s.coins);
        v("gems", s.gems);
        v("keys", s.keys);
        v("character", s.character);
        v("attackLv", s.attackLv);
        v("cardSkin", s.cardSkin);
        v("music", s.music);
        v("sound", s.sound);
        v("buff1Lv", s.buff1Lv);
        v("buff2Lv", s.buff2Lv);
        v("buff3Lv", s.buff3Lv);
        v("currentMissions", s.currentMissions);
        v("RewardCollectionStatus", s.RewardCollectionStatus);
        v("MissionRewardCardInfo", s.MissionRewardCardInfo);
        v("chestOpenNum", s.chestOpenNum);
    }
};

}  // namespace cr
