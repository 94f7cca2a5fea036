#pragma once
// The single owner of the configuration tables and the player's progress, the rules that turn
// progress into game values, the state of the current run, and the mission data.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/arc_data_model.h"
#include "data/config_records.h"
#include "data/player_data_model.h"
#include "platform/core/core.h"

namespace cr {

// Links to the layers above the game data, set by the game installer. Left empty (tests, tools), the
// reward flag reads as off, mission progress goes straight to the mission manager if one exists, and
// notifications go nowhere.
struct DataHooks {
    std::function<bool()> rewardFlag;                          // the host's reward flag
    std::function<void(const std::string&, int)> achieveTask;  // raises "AchieveTask" on the event bus
    std::function<void(const std::string&)> notify;            // sends a hub notification by name
};

class DataManager {
public:
    // The tables the game ships and cannot start without, by path.
    static const std::vector<std::string>& ShippedTables();
    // What is wrong with the shipped tables (missing, not JSON, not a table), one line each; empty when
    // every table loads.
    static std::vector<std::string> CheckShippedTables();

    // Creates the data manager and loads it (Init); the one load point is the start-up routine. Loading
    // again reloads.
    static DataManager& Load();
    // The loaded data manager. Using it before Load is a fault of the caller: it throws std::logic_error
    // rather than loading the save from wherever it was first touched.
    static DataManager& Instance();
    // The data manager if it exists; never creates it.
    static DataManager* TryInstance();

    // Saved progress, then the tables, then the host's reward flag. May run again: every run replaces
    // the in-memory records with freshly loaded ones.
    void Init();
    void LoadConfigData();
    void LoadPlayerData();

    // --- Saved progress ---
    static PlayerDataModel& PlayerData() { return Instance().playerData; }
    static ArcDataModel& ArcData() { return Instance().arcData; }
    PlayerDataModel& GetPlayerData() { return playerData; }
    // 0 (or "Default") while the data manager does not exist; they never create it.
    static int GetLv();
    static int GetCoins();
    static int GetGem();
    static int GetKey();
    static std::string GetCharacter();

    // Coins never go below 0; saves "PlayerData".
    void UpdataCoins(int n);
    int GetCardCount(int id) const;
    int GetCardAllCount() const;
    // Adds copies (a negative count removes them), reports collection missions, saves "CardDataList".
    void SetCardCount(int id, int add);

    // Each save writes its records, together with any that a failed save left unsaved, in one transaction:
    // all of them or none. A failed save answers false, logs (once until a save succeeds again) and keeps
    // the records in memory for the next save.
    bool SavePlayerData();
    bool SaveArcData();
    bool SaveConfigData();
    bool SaveCardData();
    bool SaveAll();
    // Why the last save failed; empty after a save that succeeded.
    const std::string& lastSaveError() const { return lastSaveError_; }
    // Records changed in memory that no save has stored yet (a save failed), by key.
    const std::set<std::string>& unsavedKeys() const { return unsaved_; }

    // Names the player record refers to that the loaded tables do not hold (the card frame, the worn
    // character) go back to their defaults, each change reported in `issues`; an empty table (no shipped
    // data) checks nothing. A load repairs a saved record so; the driver refuses such a value.
    void RepairNames(PlayerDataModel& player, json::Issues& issues, const std::string& path) const;

    // --- Tables ---
    // A copy of the card with this id; an empty record (and a log line) when there is none.
    CardInfo GetCardInfo(int id);
    // The table's own record, or null.
    CardInfo* FindCardInfo(int id);

    // --- Progression rules ---
    // Draws uniformly in [0, total] and answers the first index whose running sum exceeds the draw (0 if
    // none).
    static int GetRandomCardLv(const std::vector<float>& rate, float total);
    // Chances in percent of card levels 1 to 5 for the current level and upgrade 2.
    static std::vector<float> GetCardProbs();
    static std::vector<float> CardProbsFor(int lv, int buff2Lv);
    // A copy of a random card of level `lv` (1-based), so a buff on the drawn card never reaches the table;
    // restricted cards only while the reward flag is on. A level with no card that may be drawn logs and
    // answers an empty record.
    CardInfo GetRandomCard(int lv);

    static int GetNextBossSortIdx();
    static int GetNextBossMonsterIdx();
    static std::string GetCurBoss();
    // Level number (1-based) of the boss at this position in boss order.
    static int GetNextBossLv(int sortIdx) { return sortIdx * 5 + 5; }
    int GetBossFrontLvNum() const { return 5; }

    static int GetDefaultPlayerAttack();
    static int GetSkinAttackBuff(const std::string& skinName);
    static int GetSkinPlayerAttack();
    static int GetPlayerUpdateCost();
    // The first locked mission-reward character in table order, "Default" when none is left.
    std::string GetNeMisReChar();
    static int GetCoinRewardCount();

    // --- Run state ---
    void ResetLevelArgs();
    void UpdateMoney(int n);
    void AddSelectedCard(int id, int add);
    // The entry goes when its count reaches exactly 0.
    void RemoveSelectedCard(int id, int count);
    static int GetSelectedCardCount(int id);

    // --- Missions ---
    // Draws five missions with different task keys when none is active.
    void CheckPlayerTaskState();
    // Adds progress to the first active mission counting this task key.
    void AssignTasks(const std::string& name, int finishNum);
    // Marks a ready, unclaimed mission claimed; false if it is not ready or already claimed.
    bool ClaimMission(int index);
    int GetClaimedMissionCount() const;
    bool IsRewardTierOpen(int tier) const { return GetClaimedMissionCount() > tier; }
    bool IsRewardTierCollected(int tier) const;
    // Coins (tier * 20 + 30) or, for the last tier, the reward card and the next character won by missions
    // (GetNeMisReChar, when one is left). When that completes all tiers, `beforeRedraw` runs, then a new
    // set is drawn. False if the tier is not open or already collected.
    bool CollectMissionReward(int tier, const std::function<void()>& beforeRedraw = {});
    static int MissionRewardCoins(int tier) { return tier * 20 + 30; }
    // Unlocks the next character won by missions; false when none is left.
    bool UnlockMissionCharacter();
    // A mission is ready and waits to be claimed (the main menu's marker).
    bool HasMissionToClaim() const;

    // Raises "AchieveTask" through the hooks (or straight to the mission manager).
    void RaiseAchieveTask(const std::string& name, int amount);

    // Configuration.
    CardList cardList;
    BossMonsterList bossMonsterList;
    MissionList missionList;
    MonsterList monsterList;
    CharacterList characterList;
    CardFrameList cardFrameList;
    BadgeList badgeList;
    MonsterSkinList monsterSkinList;
    ArcUpdateLvConfig arcPlayerCapacity;
    ArcUpdateLvConfig arcPlayerSpeed;
    ArcUpdateLvConfig cardProductionSpeed;
    ArcUpdateLvConfig connectProductionSpeed;
    ArcUpdateLvConfig modeProductionSpeed;
    ArcSellLvAndPrice ArcCardLvAndPrice;
    ArcSellLvAndPrice ArcMonsterLvAndPrice;
    ArcSellLvAndPrice DecorLeftLvAndPrice;
    ArcSellLvAndPrice DecorMiddleLvAndPrice;

    // Progress.
    PlayerDataModel playerData;
    ArcDataModel arcData;
    CardDataList cardDataList;

    // Run state (not saved).
    int curMoney = 0;
    int curPower = 0;
    bool cardBuffed = false;
    std::vector<float> cardBuffProbs;  // [bonus, no bonus] in percent
    std::vector<CardInfo> curCards;
    std::vector<eng::Ref<eng::Component>> ownerCards;  // the runner's card holders
    std::vector<CardData> selectedCards;
    bool kgState = false;
    int CardGameMode = 1;

    bool initialized() const { return initialized_; }

private:
    // Reads the stored text under `key` into `out` (holding its defaults). A row that is not a JSON object
    // text, or has members of the wrong type or out of range, is kept under a backup key of its own and
    // logged; members are repaired one by one and the rest kept. False (out untouched) when nothing could
    // be read.
    template <class T>
    bool ReadStored(const char* key, T& out);
    // Keeps `text` under the first free backup key of `key` ("KEY.bak", "KEY.bak2", ...), or under the
    // one that already holds it; answers that key.
    std::string KeepBackup(const std::string& key, const std::string& text);
    // Keeps the stored text under `key` aside and logs what was repaired in it.
    void ReportRepaired(const char* key, const std::string& text, const json::Issues& issues);
    // Writes the records under `keys` and every unsaved one in one transaction.
    bool Store(std::initializer_list<const char*> keys);
    std::string RecordText(const std::string& key) const;
    // False when the asset is missing or malformed (the table is then empty).
    template <class T>
    bool LoadTable(const char* path, T& out);
    // Stored copy of a changeable table, seeded from the shipped one on the first run.
    template <class T>
    void LoadSeededTable(const char* key, T& out);

    bool initialized_ = false;
    std::set<std::string> unsaved_;
    std::string lastSaveError_;
    int failedSaves_ = 0;
};

}  // namespace cr
