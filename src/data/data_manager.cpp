/*
 * Loads the player's saved records and the game's tables into one shared object, repairs damaged
 * values on the way, and answers card and currency queries from it. Init fixes the order: saved
 * progress, then the tables, then the name check that needs both. Saved records go through
 * ReadStored, which backs up text it had to repair or could not read. Shipped tables go through
 * LoadTable, and the changeable ones use both by way of LoadSeededTable. Load has to come before
 * Instance, which otherwise throws. Changes to coins and cards alter the record in memory first
 * and then save it.
 */
#include "data/data_manager.h"

#include <algorithm>
#include <stdexcept>

#include "data/json_io.h"
#include "data/mission_manager.h"
#include "data/saturate.h"
#include "data/save_key.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"

namespace cr {

namespace {

using eng::PlayerPrefs;

// Holds for a type with a Repair member taking the issue list and a path; the call only has to
// compile, its return type is not checked.
template <class T>
concept Repairable = requires(T& t, json::Issues& i) {
    t.Repair(i, std::string());
};

// A record's own repair, or for tables and the collection every number within the tables' range.
template <class T>
void RepairRecord(T& record, json::Issues& issues, const std::string& path) {
    // The choice has to be made at compile time: with a plain `if`, the Repair call would not
    // compile for the tables that lack that member.
    if constexpr (Repairable<T>)
        record.Repair(issues, path);
    else
        json::ClampNumbers(record, -json::kTableNumberLimit, json::kTableNumberLimit, issues, path);
}

}  // namespace

const std::vector<std::string>& DataManager::ShippedTables() {
    static const std::vector<std::string> kTables = {"Config/CardList",
                                                     "Config/BossMonsterList",
                                                     "Config/MissionList",
                                                     "Config/MonsterList",
                                                     "Config/CharacterList",
                                                     "Config/CardFrameList",
                                                     "Config/BadgeList",
                                                     "Config/MonsterSkinList",
                                                     "Config/Arc/ArcPlayerCapacity",
                                                     "Config/Arc/ArcPlayerSpeed",
                                                     "Config/Arc/CardProductionSpeed",
                                                     "Config/Arc/ConnectProductionSpeed",
                                                     "Config/Arc/ModeProductionSpeed",
                                                     "Config/Arc/ArcCardLvAndPrice",
                                                     "Config/Arc/ArcMonsterLvAndPrice",
                                                     "Config/Arc/DecorLeftLvAndPrice",
                                                     "Config/Arc/DecorMiddleLvAndPrice"};
    return kTables;
}

std::vector<std::string> DataManager::CheckShippedTables() {
    std::vector<std::string> problems;
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    for (const auto& path : ShippedTables()) {
        auto j = resources.LoadJson(path);
        // The tests run from the outside in, so the "list" lookup happens only on an object known
        // to hold that key.
        if (!j)
            problems.push_back(path + " is missing or not JSON");
        else if (!j->is_object() || !j->contains("list") || !(*j)["list"].is_array())
            problems.push_back(path + " is not a table (an object with a \"list\" array)");
    }
    return problems;
}

DataManager& DataManager::Load() {
    auto& d = eng::Context::Current().Service<DataManager>();
    d.Init();
    return d;
}

DataManager& DataManager::Instance() {
    if (auto* existing = TryInstance()) return *existing;
    throw std::logic_error("DataManager used before start-up loaded it (DataManager::Load)");
}

DataManager* DataManager::TryInstance() {
    auto* ctx = eng::Context::TryCurrent();
    return ctx ? ctx->FindService<DataManager>() : nullptr;
}

void DataManager::Init() {
    unsaved_.clear();  // the records are replaced by the stored ones
    LoadPlayerData();
    LoadConfigData();
    // The names are checked once the tables they name are loaded.
    json::Issues names;
    RepairNames(playerData, names, SaveKey::PlayerData);
    // The stored text is fetched only when a name was changed. On a first run there may be no row,
    // and then there is nothing to back up or report. If ReadStored has already kept this same
    // text, KeepBackup answers that key again instead of adding a copy.
    auto stored = names.empty() ? std::nullopt : PlayerPrefs::Store().GetEntry(SaveKey::PlayerData);
    if (stored) ReportRepaired(SaveKey::PlayerData, stored->value, names);
    auto* hooks = eng::Context::Current().FindService<DataHooks>();
    kgState = hooks && hooks->rewardFlag ? hooks->rewardFlag() : false;
    initialized_ = true;
}

// There are three outcomes: a clean read replaces `out`, a repaired read replaces it after a
// backup and warnings, and an absent or unreadable row leaves it alone and answers false. Callers
// therefore set `out` to its defaults first.
template <class T>
bool DataManager::ReadStored(const char* key, T& out) {
    auto row = PlayerPrefs::Store().GetEntry(key);
    if (!row) return false;
    const std::string& text = row->value;
    // Parsing works on a copy, so text that fails halfway cannot leave `out` partly filled.
    T loaded = out;
    json::Issues issues;
    bool isText = row->type == eng::PrefsStore::Entry::Type::String;
    // A row stored as a number is refused before parsing and takes the same backup path as broken
    // JSON.
    bool parsed = isText && json::Parse(text, loaded, issues, key);
    if (parsed) RepairRecord(loaded, issues, key);
    if (parsed && issues.empty()) {
        out = std::move(loaded);
        return true;
    }
    if (!parsed) {
        // Keep what the player had, whatever state it is in, before anything overwrites the key.
        std::string backup = KeepBackup(key, text);
        eng::LogError(std::string(key) + " could not be read (" +
                      (isText ? "not a JSON object" : "stored as a number, not as text") +
                      "); kept it under " + backup + " and started from defaults");
        return false;
    }
    // Only the record in memory is repaired; the row itself is not rewritten here. The backup is
    // made now because a later save under this key replaces the text.
    ReportRepaired(key, text, issues);
    out = std::move(loaded);
    return true;
}

void DataManager::ReportRepaired(const char* key, const std::string& text, const json::Issues& issues) {
    std::string backup = KeepBackup(key, text);
    for (const auto& line : issues.lines) eng::LogWarning("Repaired saved " + line);
    eng::LogWarning(std::string(key) + ": " + std::to_string(issues.lines.size()) +
                    " member(s) repaired, the rest kept; the stored text is kept under " + backup);
}

namespace {

// Brings `name` back to `fallback` (or the table's first name) when the table does not hold it.
template <class Table>
void RepairName(std::string& name, const Table& table, const std::string& fallback, const char* what,
                json::Issues& issues, const std::string& path) {
    // Without this return, an empty table would reach `front()` below, which is undefined on an
    // empty list.
    if (table.list.empty()) return;
    std::string names;
    bool fallbackFound = false;
    for (const auto& record : table.list) {
        // A known name leaves here untouched, so the list of valid names is only put to use for a
        // message about an unknown one.
        if (record.name == name) return;
        fallbackFound = fallbackFound || record.name == fallback;
        names += (names.empty() ? "" : ", ") + record.name;
    }
    // With a table of A and B, an unknown name becomes B if B is the fallback, and A if the
    // fallback is not in the table either.
    const std::string fixed = fallbackFound ? fallback : table.list.front().name;
    auto quoted = [](const std::string& text) {
        // The replace handler matters because a damaged name may hold invalid UTF-8, on which the
        // default strict handler throws.
        return json::Json(text).dump(-1, ' ', false, json::Json::error_handler_t::replace);
    };
    // Reported before the assignment, since the message quotes the old name.
    issues.Add(path, std::string("no ") + what + " " + quoted(name) + " in its table (" + names + ")",
               "set to " + quoted(fixed));
    name = fixed;
}

}  // namespace

void DataManager::RepairNames(PlayerDataModel& player, json::Issues& issues, const std::string& path) const {
    // The fallbacks come from a default-constructed record, so they follow the model's own
    // defaults.
    const PlayerDataModel defaults;
    RepairName(player.cardSkin, cardFrameList, defaults.cardSkin, "card frame", issues, path + ".cardSkin");
    RepairName(player.character, characterList, defaults.character, "character", issues, path + ".character");
}

std::string DataManager::KeepBackup(const std::string& key, const std::string& text) {
    // Tries the plain backup key, then the same key ending in 2, 3 and so on, until one is free or
    // already holds this text. Reusing an identical backup keeps repeated loads of the same
    // damaged row from piling up copies, and a backup with different text is never overwritten.
    for (int n = 1;; ++n) {
        std::string backup = key + SaveKey::BackupSuffix + (n == 1 ? "" : std::to_string(n));
        auto existing = PlayerPrefs::Store().GetEntry(backup);
        if (existing && existing->value == text) return backup;
        if (existing) continue;
        PlayerPrefs::SetString(backup, text);
        return backup;
    }
}

// True means the asset was found, even if some members were bad and kept their defaults or were
// clamped.
template <class T>
bool DataManager::LoadTable(const char* path, T& out) {
    out = T{};
    auto j = eng::Context::Current().Service<eng::Resources>().LoadJson(path);
    if (!j) return false;  // the registry has logged the missing or malformed asset
    json::Issues issues;
    json::Read(*j, out, issues, path);
    for (const auto& line : issues.lines) eng::LogWarning("Table " + line + " (default kept)");
    // Clamped numbers get their own list because the "(default kept)" ending above would be wrong
    // for them.
    json::Issues clamped;
    json::ClampNumbers(out, -json::kTableNumberLimit, json::kTableNumberLimit, clamped, path);
    for (const auto& line : clamped.lines) eng::LogWarning("Table " + line);
    return true;
}

// Once seeded, the stored copy wins: a later change to the shipped table does not reach a player
// whose copy can still be read. The shipped table is used again only when the row is absent or
// unreadable.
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
    // ReadStored also answers false when no row exists, as when seeding found no shipped table.
    // Only a row that is present but unreadable is replaced.
    if (PlayerPrefs::HasKey(key)) {
        // The stored copy was damaged (and is kept aside): start again from the shipped table.
        PlayerPrefs::DeleteKey(key);
        seed();
        // If the second seeding stored nothing, this read finds no row and `out` stays empty.
        ReadStored(key, out);
    }
}

void DataManager::LoadPlayerData() {
    playerData = PlayerDataModel();
    ReadStored(SaveKey::PlayerData, playerData);
    // The music and sound settings are copied to keys of their own as text, after the read, so
    // they match the loaded or default record.
    PlayerPrefs::SetString(SaveKey::MusicSet, std::to_string(playerData.music));
    PlayerPrefs::SetString(SaveKey::SoundSet, std::to_string(playerData.sound));
    arcData = ArcDataModel();
    ReadStored(SaveKey::ArcData, arcData);
}

// Needs the player record loaded first, because the mission check below works on it together with
// the mission table.
void DataManager::LoadConfigData() {
    LoadTable("Config/CardList", cardList);

    cardDataList = CardDataList();
    // Stores an empty collection on the first run. The reset above has to come first, or a reload
    // would write the old cards from memory.
    if (!PlayerPrefs::HasKey(SaveKey::CardDataList)) SaveCardData();
    ReadStored(SaveKey::CardDataList, cardDataList);

    LoadTable("Config/BossMonsterList", bossMonsterList);
    LoadTable("Config/MissionList", missionList);
    CheckPlayerTaskState();

    // These five keep a stored copy per player; the tables loaded around them are read from the
    // shipped assets on every load.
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

// A negative `n` spends coins. The save's result is not passed on, so a caller that needs it has
// to look at lastSaveError or unsavedKeys.
void DataManager::UpdataCoins(int n) {
    playerData.Raise(playerData.coins, n);
    SavePlayerData();
}

int DataManager::GetCardCount(int id) const {
    for (const auto& c : cardDataList.data)
        if (c.id == id) return c.count;
    return 0;
}

int DataManager::GetCardAllCount() const {
    long long sum = 0;
    // Summed in a wider type so that many large counts cannot overflow an int before Saturate
    // narrows the total.
    for (const auto& c : cardDataList.data) sum += c.count;
    return Saturate(sum);
}

// Despite the name, `add` is a change to the count, not a new value. An entry whose count falls to
// 0 stays in the list.
void DataManager::SetCardCount(int id, int add) {
    auto it = std::find_if(cardDataList.data.begin(), cardDataList.data.end(),
                           [id](const CardData& c) { return c.id == id; });
    // Counts are held within the tables' range, which a load of the collection accepts.
    const long long limit = json::kTableNumberLimit;
    if (it != cardDataList.data.end())
        it->count = SatAdd(it->count, add, -limit, limit);
    else
        cardDataList.data.push_back({id, Saturate(add, -limit, limit)});
    // Removing cards raises no mission progress. A call counts as one step however many copies it
    // adds: id 305 raises CollectCards and CollectSSR by 1, id 410 raises CollectCards and
    // CollectUR, and id 205 only CollectCards.
    if (add > 0) {
        RaiseAchieveTask("CollectCards", 1);
        if (id >= 300 && id < 400) RaiseAchieveTask("CollectSSR", 1);
        if (id >= 400 && id < 500) RaiseAchieveTask("CollectUR", 1);
    }
    SaveCardData();
}

CardInfo* DataManager::FindCardInfo(int id) {
    // The hundreds digit picks the card list: id 305 gives 305 / 100 - 1 = 2, the third list,
    // while id 99 gives -1 and answers null. The pointer refers into cardList, so it must not be
    // kept across a reload.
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
    // Progress takes one route only, the hook when it is set and the mission manager otherwise, so
    // it is not counted twice here. With neither present it is dropped.
    if (hooks && hooks->achieveTask) {
        hooks->achieveTask(name, amount);
    } else if (auto* missions = MissionManager::Instance()) {
        missions->AssignTasks(name, amount);
    }
}

}  // namespace cr
