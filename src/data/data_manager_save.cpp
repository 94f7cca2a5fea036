// Saving the progress records: every save is one transaction of the preference store.
#include <array>

#include "data/data_manager.h"
#include "data/json_io.h"
#include "data/save_key.h"
#include "platform/prefs/prefs.h"

namespace cr {

namespace {

// Every record in the order a full save writes them.
constexpr std::array<const char*, 8> kRecords = {
    SaveKey::PlayerData,    SaveKey::ArcData,   SaveKey::MonsterList,     SaveKey::CharacterList,
    SaveKey::CardFrameList, SaveKey::BadgeList, SaveKey::MonsterSkinList, SaveKey::CardDataList};

}  // namespace

// The last line answers for CardDataList and for any key not tested above, so a new record needs
// its own branch here as well as an entry in kRecords.
std::string DataManager::RecordText(const std::string& key) const {
    if (key == SaveKey::PlayerData) return json::Dump(playerData);
    if (key == SaveKey::ArcData) return json::Dump(arcData);
    if (key == SaveKey::MonsterList) return json::Dump(monsterList);
    if (key == SaveKey::CharacterList) return json::Dump(characterList);
    if (key == SaveKey::CardFrameList) return json::Dump(cardFrameList);
    if (key == SaveKey::BadgeList) return json::Dump(badgeList);
    if (key == SaveKey::MonsterSkinList) return json::Dump(monsterSkinList);
    return json::Dump(cardDataList);
}

// Adds the keys to those left over from failed saves and writes them all together. If saving
// PlayerData fails and ArcData is saved next, that second transaction carries both.
bool DataManager::Store(std::initializer_list<const char*> keys) {
    for (const char* k : keys) unsaved_.insert(k);
    eng::PrefsStore::Texts texts;
    // Walking kRecords fixes the write order and leaves out keys it does not list. The texts are
    // made now, so a retry writes current values, not those of the failed attempt.
    for (const char* k : kRecords)
        if (unsaved_.count(k)) texts.emplace_back(k, RecordText(k));
    std::string error;
    if (eng::PlayerPrefs::Store().SetStrings(texts, &error)) {
        if (failedSaves_ > 0)
            eng::LogInfo("Saved again after " + std::to_string(failedSaves_) + " failed save(s)");
        // Keys are forgotten only after a successful write; clearing them earlier would lose the
        // retry.
        unsaved_.clear();
        lastSaveError_.clear();
        failedSaves_ = 0;
        return true;
    }
    // One line for a run of failures: a full disk must not flood the log at every coin.
    if (failedSaves_++ == 0 || error != lastSaveError_) {
        std::string names;
        for (const auto& [k, text] : texts) names += (names.empty() ? "" : ", ") + k;
        eng::LogError("Could not save " + names + ": " + error +
                      "; the progress is kept and written again at the next save or as the game ends");
    }
    // Set after the comparison above, so failures with the errors A, A, B log two lines: at the
    // first A and at B.
    lastSaveError_ = error;
    return false;
}

bool DataManager::SavePlayerData() {
    return Store({SaveKey::PlayerData});
}

bool DataManager::SaveArcData() {
    return Store({SaveKey::ArcData});
}

// The card data is not part of this group; SaveCardData stores it.
bool DataManager::SaveConfigData() {
    return Store({SaveKey::MonsterList, SaveKey::CharacterList, SaveKey::CardFrameList, SaveKey::BadgeList,
                  SaveKey::MonsterSkinList});
}

bool DataManager::SaveCardData() {
    return Store({SaveKey::CardDataList});
}

bool DataManager::SaveAll() {
    if (!initialized_) return true;  // nothing was loaded, so nothing can have changed
    // Marks all eight records whether or not they changed, so a failure here leaves all of them
    // waiting for the next save.
    return Store({SaveKey::PlayerData, SaveKey::ArcData, SaveKey::MonsterList, SaveKey::CharacterList,
                  SaveKey::CardFrameList, SaveKey::BadgeList, SaveKey::MonsterSkinList,
                  SaveKey::CardDataList});
}

}  // namespace cr
