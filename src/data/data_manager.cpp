#include "data/data_manager.h"

#include <algorithm>

#include "data/mission_manager.h"
#include "data/save_key.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"

namespace cr {

namespace {

using eng::PlayerPrefs;

template <class T>
concept Repairable = requires(T& t, json::Issues& i) {
    t.Repair(i, std::string());
};

}  // namespace

DataManager& DataManager::Instance() {
    auto& ctx = eng::Context::Current();
    if (auto* existing = ctx.FindService<DataManager>()) return *existing;
    auto& created = ctx.Service<DataManager>();
    created.Init();
    return created;
}

DataManager* DataManager::TryInstance() {
    auto* ctx = eng::Context::TryCurrent();
    return ctx ? ctx->FindService<DataManager>() : nullptr;
}

void DataManager::Init() {
    LoadPlayerData();
    LoadConfigData();
    auto* hooks = eng::Context::Current().FindService<DataHooks>();
    kgState = hooks && hooks->rewardFlag ? hooks->rewardFlag() : false;
    initialized_ = true;
}

template <class T>
bool DataManager::ReadStored(const char* key, T& out) {
    if (!PlayerPrefs::HasKey(key)) return false;
    std::string text = PlayerPrefs::GetString(key);
    T loaded = out;
    json::Issues issues;
    bool parsed = json::Parse(text, loaded, issues, key);
    if constexpr (Repairable<T>) {
        if (parsed) loaded.Repair(issues, key);
    }
    if (parsed && issues.empty()) {
        out = std::move(loaded);
        return true;
    }
    // Keep what the player had, whatever state it is in, before anything overwrites the key.
    std::string backup = std::string(key) + SaveKey::BackupSuffix;
    PlayerPrefs::SetString(backup, text);
    if (!parsed) {
        eng::LogError(std::string(key) + " could not be read (not a JSON object); kept it under " + backup +
                      " and started from defaults");
        return false;
    }
    for (const auto& line : issues.lines) eng::LogWarning("Repaired saved " + line);
    eng::LogWarning(std::string(key) + ": " + std::to_string(issues.lines.size()) +
                    " member(s) repaired, the rest kept; the stored text is kept under " + backup);
    out = std::move(loaded);
    return true;
}

template <class T>
bool DataManager::LoadTable(const char* path, T& out) {
    out = T{};
    auto j = eng::Context::Current().Service<eng::Resources>().LoadJson(path);
    if (!j) return false;  // the registry has logged the missing or malformed asset
    json::Issues issues;
    json::Read(*j, out, issues, path);
    for (const auto& line : issues.lines) eng::LogWarning("Table " + line + " (default kept)");
    return true;
}

template <class T>
void DataManager::LoadSeededTable(const char* key, T& out) {
    out = T{};
    std::string shippedPath = std::string("Config/") + key;
    auto seed = [&] {
        // Only a table that shipped is seeded, so a run without assets does not pin an empty copy.
        T shipped;
        if (LoadTable(shippedPath.c_str(), shipped)) PlayerPrefs::SetString(key, json::Dump(shipped));
    };
    if (!PlayerPrefs::HasKey(key)) seed();
    if (ReadStored(key, out)) return;
    if (PlayerPrefs::HasKey(key)) {
        // The stored copy was damaged (and is kept aside): start again from the shipped table.
        PlayerPrefs::DeleteKey(key);
        seed();
        ReadStored(key, out);
    }
}

void DataManager::LoadPlayerData() {
    playerData = PlayerDataModel();
    ReadStored(SaveKey::PlayerData, playerData);
    PlayerPrefs::SetString(SaveKey::MusicSet, std::to_string(playerData.music));
    PlayerPrefs::SetString(SaveKey::SoundSet, std::to_string(playerData.sound));
    arcData = ArcDataModel();
    ReadStored(SaveKey::ArcData, arcData);
}

void DataManager::LoadConfigData() {
    LoadTable("Config/CardList", cardList);

    cardDataList = CardDataList();
    if (!PlayerPrefs::HasKey(SaveKey::CardDataList)) SaveCardData();
    ReadStored(SaveKey::CardDataList, cardDataList);

    LoadTable("Config/BossMonsterList", bossMonsterList);
    LoadTable("Config/MissionList", missionList);
    CheckPlayerTaskState();

    LoadSeededTable(SaveKey::MonsterList, monsterList);
    LoadSeededTable(SaveKey::CharacterList, characterList);
    LoadSeededTable(SaveKey::CardFrameList, cardFrameList);
    LoadSeededTable(SaveKey::BadgeList, badgeList);
    LoadSeededTable(SaveKey::MonsterSkinList, monsterSkinList);

    LoadTable("Config/Arc/ArcPlayerCapacity", arcPlayerCapacity);
    LoadTable("Config/Arc/ArcPlayerSpeed", arcPlayerSpeed);
    LoadTable("Config/Arc/CardProductionSpeed", cardProductionSpeed);
    LoadTable("Config/Arc/ConnectProductionSpeed", connectProductionSpeed);
    LoadTable("Config/Arc/ModeProductionSpeed", modeProductionSpeed);
    LoadTable("Config/Arc/ArcCardLvAndPrice", ArcCardLvAndPrice);
    LoadTable("Config/Arc/ArcMonsterLvAndPrice", ArcMonsterLvAndPrice);
    LoadTable("Config/Arc/DecorLeftLvAndPrice", DecorLeftLvAndPrice);
    LoadTable("Config/Arc/DecorMiddleLvAndPrice", DecorMiddleLvAndPrice);
}

int DataManager::GetLv() {
    auto* d = TryInstance();
    return d ? d->playerData.Lv : 0;
}

int DataManager::GetCoins() {
    auto* d = TryInstance();
    return d ? d->playerData.coins : 0;
}

int DataManager::GetGem() {
    auto* d = TryInstance();
    return d ? d->playerData.gems : 0;
}

int DataManager::GetKey() {
    auto* d = TryInstance();
    return d ? d->playerData.keys : 0;
}

std::string DataManager::GetCharacter() {
    auto* d = TryInstance();
    return d ? d->playerData.character : "Default";
}

void DataManager::UpdataCoins(int n) {
    long long next = static_cast<long long>(playerData.coins) + n;
    playerData.coins = static_cast<int>(std::clamp<long long>(next, 0, 2147483647));
    SavePlayerData();
}

int DataManager::GetCardCount(int id) const {
    for (const auto& c : cardDataList.data)
        if (c.id == id) return c.count;
    return 0;
}

int DataManager::GetCardAllCount() const {
    int sum = 0;
    for (const auto& c : cardDataList.data) sum += c.count;
    return sum;
}

void DataManager::SetCardCount(int id, int add) {
    auto it = std::find_if(cardDataList.data.begin(), cardDataList.data.end(),
                           [id](const CardData& c) { return c.id == id; });
    if (it != cardDataList.data.end())
        it->count += add;
    else
        cardDataList.data.push_back({id, add});
    if (add > 0) {
        RaiseAchieveTask("CollectCards", 1);
        if (id >= 300 && id < 400) RaiseAchieveTask("CollectSSR", 1);
        if (id >= 400 && id < 500) RaiseAchieveTask("CollectUR", 1);
    }
    SaveCardData();
}

void DataManager::SavePlayerData() {
    PlayerPrefs::SetString(SaveKey::PlayerData, json::Dump(playerData));
}

void DataManager::SaveArcData() {
    PlayerPrefs::SetString(SaveKey::ArcData, json::Dump(arcData));
}

void DataManager::SaveConfigData() {
    PlayerPrefs::SetString(SaveKey::MonsterList, json::Dump(monsterList));
    PlayerPrefs::SetString(SaveKey::CharacterList, json::Dump(characterList));
    PlayerPrefs::SetString(SaveKey::CardFrameList, json::Dump(cardFrameList));
    PlayerPrefs::SetString(SaveKey::BadgeList, json::Dump(badgeList));
    PlayerPrefs::SetString(SaveKey::MonsterSkinList, json::Dump(monsterSkinList));
}

void DataManager::SaveCardData() {
    PlayerPrefs::SetString(SaveKey::CardDataList, json::Dump(cardDataList));
}

void DataManager::SaveAll() {
    if (!initialized_) return;
    SavePlayerData();
    SaveArcData();
    SaveConfigData();
    SaveCardData();
}

CardInfo* DataManager::FindCardInfo(int id) {
    int group = id / 100 - 1;
    if (group < 0 || group >= static_cast<int>(cardList.list.size())) return nullptr;
    for (auto& c : cardList.list[static_cast<size_t>(group)].cards)
        if (c.id == id) return &c;
    return nullptr;
}

CardInfo DataManager::GetCardInfo(int id) {
    if (auto* c = FindCardInfo(id)) return *c;
    eng::LogError("未找到卡片信息：Lv" + std::to_string(id / 100) + "_ID:" + std::to_string(id));
    return CardInfo();
}

void DataManager::RaiseAchieveTask(const std::string& name, int amount) {
    auto* hooks = eng::Context::Current().FindService<DataHooks>();
    if (hooks && hooks->achieveTask) {
        hooks->achieveTask(name, amount);
    } else if (auto* missions = MissionManager::Instance()) {
        missions->AssignTasks(name, amount);
    }
}

}  // namespace cr
