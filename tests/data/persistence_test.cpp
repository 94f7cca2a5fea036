// Loading and saving the progress records, seeding of the changeable tables, damaged saves.
#include <gtest/gtest.h>

#include "data/json_io.h"
#include "data/mission_manager.h"
#include "data_test_util.h"

namespace cr {
namespace {

using crtest::Boot;
using crtest::FixtureAssets;
using eng::PlayerPrefs;

// Holds the assets and the disk but no context. Each test makes its own, so ending one context and
// booting another over the same disk plays a restart of the game.
class Persistence : public testing::Test {
protected:
    FixtureAssets assets;
    eng::MemoryPrefs disk;
};

TEST_F(Persistence, FreshInstall) {
    eng::Context ctx;
    Boot(ctx, assets, disk);
    // Before the data is loaded the static getters answer with defaults, here zero coins and the
    // Default character.
    EXPECT_EQ(DataManager::GetCoins(), 0);
    EXPECT_EQ(ctx.FindService<DataManager>(), nullptr) << "the static getters must not create the manager";
    EXPECT_EQ(DataManager::GetCharacter(), "Default");

    // The data is loaded here. What follows separates the keys written during loading from the
    // records that wait for their first save.
    auto& d = crtest::Data();
    EXPECT_TRUE(d.initialized());
    EXPECT_EQ(DataManager::GetLv(), 0);
    EXPECT_EQ(disk.GetString(SaveKey::MusicSet), "1");
    EXPECT_EQ(disk.GetString(SaveKey::SoundSet), "1");
    EXPECT_EQ(disk.GetString(SaveKey::CardDataList), R"({"data":[]})");
    EXPECT_FALSE(disk.HasKey(SaveKey::PlayerData)) << "a record is created by its first save";
    EXPECT_EQ(d.arcData.prop_Lv1, 11);
    EXPECT_EQ(d.arcData.coins, 4);
    ASSERT_EQ(d.cardList.list.size(), 5u);
    ASSERT_EQ(d.DecorLeftLvAndPrice.list.size(), 2u);
    EXPECT_EQ(d.DecorLeftLvAndPrice.list[1].itemName, "Bench");
    // A table that is missing from the assets loads as an empty list and does not stop the start.
    EXPECT_TRUE(d.arcPlayerSpeed.list.empty());
    EXPECT_TRUE(ctx.log().Contains("Config/Arc/ArcPlayerSpeed")) << "a missing table is logged by path";
}

TEST_F(Persistence, ChangeableTablesAreSeededOnceThenTheStoredCopyWins) {
    {
        // The inner scope ends the first run before the assets change, so the second context has
        // to take everything from the disk.
        eng::Context ctx;
        Boot(ctx, assets, disk);
        auto& d = crtest::Data();
        ASSERT_EQ(d.characterList.list.size(), 4u);
        for (const char* key : {SaveKey::MonsterList, SaveKey::CharacterList, SaveKey::CardFrameList,
                                SaveKey::BadgeList, SaveKey::MonsterSkinList})
            EXPECT_TRUE(disk.HasKey(key)) << key;
        EXPECT_EQ(d.monsterSkinList.list.at(0).skinPart, (std::vector<std::string>{"Hat", "Cape"}));
        // Changed in memory; the SaveAll below writes the table's stored copy with this lock
        // state.
        d.characterList.list[1].lockState = false;  // the player bought the Knight
        d.SaveAll();
    }
    // A new version ships other characters; the player keeps the copy made on the first run.
    assets.Write("Config/CharacterList", R"({"list":[{"name":"Default"},{"name":"Pirate","attackBuff":3}]})");
    // Card 101 gets another name in the assets to show the opposite rule: this table has no stored
    // copy, so the new name must appear.
    assets.Write("Config/CardList", R"({"list":[{"name":"N","cards":[{"name":"New","lv":1,"id":101}]}]})");
    eng::Context ctx;
    Boot(ctx, assets, disk);
    auto& d = crtest::Data();
    // The new assets list two characters and the stored copy four, so the size alone tells which
    // one was loaded.
    ASSERT_EQ(d.characterList.list.size(), 4u);
    EXPECT_EQ(d.characterList.list[1].name, "Knight");
    EXPECT_FALSE(d.characterList.list[1].lockState);
    EXPECT_EQ(d.GetCardInfo(101).name, "New") << "fixed tables always come from the shipped data";
}

TEST_F(Persistence, ProgressSurvivesARestart) {
    {
        eng::Context ctx;
        Boot(ctx, assets, disk);
        auto& d = crtest::Data();
        d.playerData.Lv = 12;
        d.playerData.character = "Knight";
        // Copies a whole card from the table, then changes its name. After the restart the picture
        // and material must be the table's, and the name the one set here.
        d.playerData.MissionRewardCardInfo = d.GetCardInfo(401);
        d.playerData.MissionRewardCardInfo.name = "骑士 \"Knight\"";
        d.arcData.scooterOnLock = false;
        // Queued on purpose before the save: the product must be gone after the restart although
        // the rest of the arcade record is kept.
        d.arcData.connectBandProduct.push_back({COT::MonsterCard, 3, 30});
        d.SetCardCount(301, 2);
        d.SaveAll();
    }
    eng::Context ctx;
    Boot(ctx, assets, disk);
    auto& d = crtest::Data();
    EXPECT_EQ(d.playerData.Lv, 12);
    EXPECT_EQ(d.playerData.character, "Knight");
    EXPECT_EQ(d.playerData.MissionRewardCardInfo.name, "骑士 \"Knight\"") << "quotes and Chinese survive";
    EXPECT_EQ(d.playerData.MissionRewardCardInfo.card, "CardFace/401") << "the reward card keeps its picture";
    EXPECT_EQ(d.playerData.MissionRewardCardInfo.material, "CardMat/Lv4");
    EXPECT_FALSE(d.arcData.scooterOnLock);
    EXPECT_TRUE(d.arcData.connectBandProduct.empty()) << "the band queues start empty after a restart";
    EXPECT_EQ(d.GetCardCount(301), 2);
    EXPECT_EQ(d.playerData.currentMissions.size(), 5u);
}

TEST_F(Persistence, InitAgainReplacesTheRecordsWithTheStoredOnes) {
    eng::Context ctx;
    Boot(ctx, assets, disk);
    auto& d = crtest::Data();
    d.playerData.gems = 5;
    d.SavePlayerData();
    // Not saved, so Init has to drop it and bring back the stored 5.
    d.playerData.gems = 99;
    d.arcData.oriPointNum = 30;
    d.Init();
    EXPECT_EQ(d.playerData.gems, 5);
    // The arcade record was not saved at all, so loading again gives its default and not the 30
    // set in memory.
    EXPECT_EQ(d.arcData.oriPointNum, 0);
}

TEST_F(Persistence, OlderSaveWithoutAMemberLoadsItsDefault) {
    // Valid JSON that lacks most members, among them chestOpenNum. The missing ones take defaults,
    // and the members present keep their values.
    disk.SetString(SaveKey::PlayerData, R"({"Lv":3,"coins":8,"keys":2})");
    eng::Context ctx;
    Boot(ctx, assets, disk);
    auto& d = crtest::Data();
    EXPECT_EQ(d.playerData.chestOpenNum, 0);
    EXPECT_EQ(DataManager::GetKey(), 2);
    EXPECT_FALSE(disk.HasKey("PlayerData.bak")) << "a missing member is not damage";
}

// One damaged text, the save key it is stored under and the values the record must hold once it is
// repaired. The name becomes the suffix of the generated test, so it must be unique and made of
// letters, digits or underscores.
struct DamageCase {
    const char* name;
    const char* key;
    const char* text;
    // What the record must read after loading, as member=value checks on the saved form.
    std::vector<std::pair<const char*, json::Json>> expect;
};

// Adds a parameter to the Persistence fixture through WithParamInterface, because Persistence
// already brings in testing::Test and a second copy would clash.
class DamagedSave : public Persistence, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSave, StartsWithoutCrashKeepsTheTextAsideAndLogs) {
    const auto& c = GetParam();
    // Stored before the data loads, so the load finds the damage the way a real start would.
    disk.SetString(c.key, c.text);
    eng::Context ctx;
    Boot(ctx, assets, disk);
    auto& d = crtest::Data();
    EXPECT_EQ(disk.GetString(std::string(c.key) + ".bak"), c.text);
    EXPECT_TRUE(ctx.log().Contains(c.key));
    EXPECT_TRUE(ctx.log().Contains(std::string(c.key) + ".bak"));
    // Writes the repaired record back. The expected values are compared with the saved JSON, so
    // the one loop below serves records of different types.
    d.SaveAll();
    auto saved = json::Json::parse(disk.GetString(c.key));
    for (const auto& [member, value] : c.expect) EXPECT_EQ(saved[member], value) << member;
    EXPECT_EQ(disk.GetString(std::string(c.key) + ".bak"), c.text) << "saving keeps the damaged text";
}

// Two kinds of damage. Text that does not parse loses everything, even the 250 coins readable
// before the cut. Text that parses is repaired member by member: coins of -40 become 0, a buff2Lv
// of 900 becomes 200, and a count stored as the string "2" becomes 0, as it is not converted. In
// LostTiers one flag for two missions is filled up to [true,false].
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSave,
    testing::Values(
        // Unreadable texts start the record from its defaults.
        DamageCase{
            "Truncated", SaveKey::PlayerData, R"({"Lv":14,"coins":250,"gems)", {{"Lv", 0}, {"coins", 0}}},
        DamageCase{"NotAnObject", SaveKey::PlayerData, "[14,250]", {{"Lv", 0}}},
        DamageCase{"Binary", SaveKey::ArcData, "\x01\xff\xfe", {{"prop_Lv1", 11}}},
        // A readable text keeps every good member; the bad one is reset or clamped.
        DamageCase{"WrongType",
                   SaveKey::PlayerData,
                   R"({"Lv":14,"coins":"lots","gems":3})",
                   {{"Lv", 14}, {"coins", 0}, {"gems", 3}}},
        DamageCase{"NegativeCoins",
                   SaveKey::PlayerData,
                   R"({"Lv":14,"coins":-40,"buff2Lv":900})",
                   {{"Lv", 14}, {"coins", 0}, {"buff2Lv", 200}}},
        DamageCase{"HugeNumber",
                   SaveKey::PlayerData,
                   R"({"Lv":99999999999999,"keys":1})",
                   {{"Lv", PlayerDataModel::kMaxLevel}, {"keys", 1}}},
        DamageCase{"LostTiers",
                   SaveKey::PlayerData,
                   R"({"currentMissions":[{"name":"A","targetNum":1},{"name":"B","targetNum":1}],
                       "RewardCollectionStatus":[true]})",
                   {{"RewardCollectionStatus", json::Json::parse("[true,false]")}}},
        // Names the tables do not hold would stop the game where it builds a card or the runner.
        DamageCase{"UnknownNames",
                   SaveKey::PlayerData,
                   R"({"Lv":3,"cardSkin":"NoSuchSkin","character":"Nobody"})",
                   {{"Lv", 3}, {"cardSkin", "Level0"}, {"character", "Default"}}},
        DamageCase{"ArcNegativeCount",
                   SaveKey::ArcData,
                   R"({"oriPointNum":-3,"prop_Lv2":7})",
                   {{"oriPointNum", 0}, {"prop_Lv2", 7}}},
        DamageCase{"CollectionWrongType",
                   SaveKey::CardDataList,
                   R"({"data":[{"id":101,"count":"2"}]})",
                   {{"data", json::Json::parse(R"([{"id":101,"count":0}])")}}},
        DamageCase{"CollectionTruncated",
                   SaveKey::CardDataList,
                   R"({"data":[{"id":1)",
                   {{"data", json::Json::array()}}}),
    [](const testing::TestParamInfo<DamageCase>& i) { return std::string(i.param.name); });

TEST_F(Persistence, DamagedTableCopyIsKeptAsideAndSeededAgain) {
    // The cut falls inside the word false, so nothing in the list can be read, although the
    // Knight's name is complete.
    disk.SetString(SaveKey::CharacterList, R"({"list":[{"name":"Knight","lockState":fal)");
    eng::Context ctx;
    Boot(ctx, assets, disk);
    auto& d = crtest::Data();
    EXPECT_EQ(disk.GetString("CharacterList.bak"), R"({"list":[{"name":"Knight","lockState":fal)");
    ASSERT_EQ(d.characterList.list.size(), 4u);
    // The damaged text starts with the Knight and the shipped table with Default, so this shows
    // that the list was seeded again and not salvaged.
    EXPECT_EQ(d.characterList.list[0].name, "Default");
    // The stored copy is replaced as well, so the next start finds a readable table.
    EXPECT_EQ(json::Json::parse(disk.GetString(SaveKey::CharacterList))["list"].size(), 4u);
}

TEST_F(Persistence, ATableThatDidNotShipIsNotSeeded) {
    // Removed before the data loads, so the seeding finds no badge table to copy.
    std::filesystem::remove(assets.root / "Config/BadgeList.json");
    eng::Context ctx;
    Boot(ctx, assets, disk);
    crtest::Data();
    // A stored copy wins over the shipped table on later starts, so seeding an empty list here
    // would hide the real table once it arrives.
    EXPECT_FALSE(disk.HasKey(SaveKey::BadgeList)) << "the next start with the table seeds it";
    EXPECT_TRUE(disk.HasKey(SaveKey::MonsterList));
}

TEST_F(Persistence, CoinsNeverGoBelowZeroAndAreSavedAtOnce) {
    eng::Context ctx;
    Boot(ctx, assets, disk);
    auto& d = crtest::Data();
    d.UpdataCoins(30);
    // 30 - 50 would be -20; the total stops at 0 instead of the change being refused.
    d.UpdataCoins(-50);
    EXPECT_EQ(DataManager::GetCoins(), 0);
    // No save was called here, so the stored zero was written by UpdataCoins itself.
    EXPECT_EQ(json::Json::parse(disk.GetString(SaveKey::PlayerData))["coins"], 0);
    d.UpdataCoins(2147483647);
    // The second raise starts from the bound, where a plain int addition would overflow.
    d.UpdataCoins(2147483647);
    EXPECT_EQ(DataManager::GetCoins(), PlayerDataModel::kMaxCount) << "held in range, never wrapped";
}

// Every stored integer the game raises (keys, coins, gems, levels, arcade counts, card copies) stops at the
// bound a load accepts however far it is raised, so the next start reads the game's own save unrepaired.
TEST_F(Persistence, RaisedCountersStopAtTheBoundTheLoadAccepts) {
    // Raises the int fields of a record by the largest int, twice: the first call reaches the
    // bound and the second starts from it. It works on any record that offers Fields and Raise, so
    // a newly listed int field is covered without a change here.
    auto raiseAll = [](auto& record) {
        std::decay_t<decltype(record)>::Fields(record, [&](const char*, auto& field) {
            // Decided at compile time for each field, so Raise is not compiled for texts, flags or
            // lists.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
                record.Raise(field, 2147483647);
                record.Raise(field, 2147483647);
            }
        });
    };
    {
        eng::Context ctx;
        Boot(ctx, assets, disk);
        auto& d = crtest::Data();
        raiseAll(d.playerData);
        raiseAll(d.arcData);
        d.UpdataCoins(2147483647);
        // SetCardCount adds to the copies owned instead of setting them, so the second call starts
        // from the limit.
        d.SetCardCount(101, 2147483647);
        d.SetCardCount(101, 2147483647);
        d.SetCardCount(102, 2147483647);
        // Each kind of number has its own bound: counts, levels, buff2Lv and card copies stop at
        // different constants.
        EXPECT_EQ(d.playerData.keys, PlayerDataModel::kMaxCount);
        EXPECT_EQ(d.playerData.Lv, PlayerDataModel::kMaxLevel);
        EXPECT_EQ(d.playerData.buff2Lv, PlayerDataModel::kMaxBuff2Lv);
        EXPECT_EQ(d.arcData.oriPointNum, ArcDataModel::kMaxCount);
        EXPECT_EQ(d.arcData.playerCapLv, ArcDataModel::kMaxLevel);
        EXPECT_EQ(d.GetCardCount(101), json::kTableNumberLimit);
        ASSERT_TRUE(d.SaveAll());
        // Lowering uses the same function with a negative amount, and it stops at 0.
        d.playerData.Raise(d.playerData.coins, -2147483647);
        EXPECT_EQ(d.playerData.coins, 0) << "and never go below 0";
    }
    eng::Context ctx;
    Boot(ctx, assets, disk);
    crtest::Data();
    // A backup key appears when a load finds something to repair, so its absence shows that the
    // raised values were accepted as they stood.
    for (const char* key : {SaveKey::PlayerData, SaveKey::ArcData, SaveKey::CardDataList})
        EXPECT_FALSE(disk.HasKey(std::string(key) + ".bak")) << key;
    EXPECT_FALSE(ctx.log().Contains("Repaired saved"));
}

TEST_F(Persistence, CardCollectionReportsMissionsAndSaves) {
    eng::Context ctx;
    Boot(ctx, assets, disk);
    std::vector<std::pair<std::string, int>> raised;
    // Replaces the mission hook with a recorder. It is set before the data loads and keeps the
    // name and amount of each event in order.
    ctx.Service<DataHooks>().achieveTask = [&](const std::string& n, int a) { raised.emplace_back(n, a); };
    auto& d = crtest::Data();
    using Raised = std::vector<std::pair<std::string, int>>;
    // Cards are added in this order to one collection, so the totals below depend on every row.
    // Raising a count reports CollectCards with an amount of 1 however many copies are added, and
    // 305 and 450 report their rarity too. Adding zero or taking a copy away reports nothing.
    struct Case {
        int id, add;
        Raised events;
    } cases[] = {{305, 1, {{"CollectCards", 1}, {"CollectSSR", 1}}},
                 {450, 2, {{"CollectCards", 1}, {"CollectUR", 1}}},
                 {120, 0, {}},
                 {201, 3, {{"CollectCards", 1}}},
                 {450, -1, {}}};
    for (const auto& c : cases) {
        raised.clear();
        // Deleted before each call, so finding the key afterwards proves that this very call
        // saved.
        disk.DeleteKey(SaveKey::CardDataList);
        d.SetCardCount(c.id, c.add);
        EXPECT_EQ(raised, c.events) << c.id << " " << c.add;
        EXPECT_TRUE(disk.HasKey(SaveKey::CardDataList)) << "saved even without events";
    }
    // Two copies were added and one taken away.
    EXPECT_EQ(d.GetCardCount(450), 1);
    EXPECT_EQ(d.GetCardCount(120), 0);
    EXPECT_EQ(d.GetCardAllCount(), 1 + 1 + 0 + 3);
    // Entries stay in the order in which their ids were first used, and card 120 has an entry
    // although zero copies were added.
    EXPECT_EQ(
        disk.GetString(SaveKey::CardDataList),
        R"({"data":[{"id":305,"count":1},{"id":450,"count":1},{"id":120,"count":0},{"id":201,"count":3}]})");
}

TEST_F(Persistence, CardLookupByIdAndTheNotFoundLine) {
    eng::Context ctx;
    Boot(ctx, assets, disk);
    auto& d = crtest::Data();
    EXPECT_EQ(d.GetCardInfo(102).name, "Bat");
    EXPECT_EQ(d.GetCardInfo(401).hp, 200);
    // A lookup that finds nothing returns an empty card with id 0 and logs a line. The level in
    // that line is the id's hundreds, so 150 gives Lv1 and 42 gives Lv0.
    CardInfo missing = d.GetCardInfo(150);
    EXPECT_EQ(missing.id, 0);
    EXPECT_TRUE(missing.card.empty());
    EXPECT_TRUE(ctx.log().Contains("未找到卡片信息：Lv1_ID:150"));
    EXPECT_EQ(d.GetCardInfo(950).id, 0);
    EXPECT_EQ(d.GetCardInfo(42).id, 0);
    EXPECT_TRUE(ctx.log().Contains("未找到卡片信息：Lv0_ID:42"));
}

}  // namespace
}  // namespace cr

namespace cr {
namespace {

using crtest::Boot;
using crtest::FixtureAssets;

// Fixture for the load point and for failing writes. Its context is booted while the members are
// built, but the data is not loaded, so each test decides when Load runs and what the disk or the
// assets hold by then.
class Saving : public testing::Test {
protected:
    FixtureAssets assets;
    eng::MemoryPrefs disk;
    eng::Context ctx;
    // Has to stay last: its initializer calls Boot with the three members above, and members are
    // built in the order of declaration. The reference lets a test count group writes and make
    // writes fail.
    crtest::SharedPrefs& prefs = Boot(ctx, assets, disk);
    json::Json Stored(const char* key) { return json::Json::parse(disk.GetString(key)); }
};

TEST_F(Saving, TheDataLoadsOnlyWhereStartUpLoadsIt) {
    // Instance refuses to create the manager, so code that runs too early fails at once instead of
    // loading the data at the wrong moment.
    EXPECT_THROW(DataManager::Instance(), std::logic_error);
    EXPECT_EQ(DataManager::TryInstance(), nullptr);
    EXPECT_TRUE(disk.All().empty()) << "touching the data before its load point reads and writes nothing";
    auto& d = DataManager::Load();
    EXPECT_TRUE(d.initialized());
    EXPECT_EQ(&DataManager::Instance(), &d);
}

TEST_F(Saving, EverySaveIsOneGroupOfAllItsRecords) {
    auto& d = DataManager::Load();
    d.playerData.coins = 70;
    d.arcData.coins = 70;
    // A changed table besides the two records, to show that the stored tables go into the same
    // group.
    d.characterList.list[1].lockState = false;
    // Counted from here, so that writes made while loading do not matter.
    int before = prefs.groupWrites;
    EXPECT_TRUE(d.SaveAll());
    EXPECT_EQ(prefs.groupWrites, before + 1) << "all records in one transaction";
    EXPECT_EQ(Stored(SaveKey::PlayerData)["coins"], 70);
    EXPECT_EQ(Stored(SaveKey::ArcData)["coins"], 70);
    EXPECT_EQ(Stored(SaveKey::CharacterList)["list"][1]["lockState"], false);
}

TEST_F(Saving, AFailedSaveReportsLogsOnceAndIsRetriedWithTheNextSave) {
    auto& d = DataManager::Load();
    // The fallback text tells a missing key from an empty one: a fresh install has no player
    // record yet.
    std::string playerBefore = disk.GetString(SaveKey::PlayerData, "none");
    // While this text is set, writes fail with it as the reason.
    prefs.fault = "prefs.db is locked by another program";
    d.playerData.coins = 40;
    d.arcData.coins = 40;
    EXPECT_FALSE(d.SaveAll());
    EXPECT_EQ(d.lastSaveError(), prefs.fault);
    d.UpdataCoins(2);  // a save of its own, failing the same way
    // The third failure in a row, after SaveAll and the save inside UpdataCoins; the log line at
    // the end reports this number.
    EXPECT_FALSE(d.SaveArcData());
    EXPECT_EQ(disk.GetString(SaveKey::PlayerData, "none"), playerBefore)
        << "nothing of a failed save is stored";
    int errors = 0;
    for (const auto& line : ctx.log().lines())
        if (line.level == eng::LogLevel::Error && line.text.find("Could not save") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1) << "one line for a run of failures, not one per key or per save";
    EXPECT_TRUE(ctx.log().Contains("locked by another program"));
    // The three records and the five changeable tables that SaveAll tried to write. The two later
    // failures concern keys already waiting, so the number does not grow.
    EXPECT_EQ(d.unsavedKeys().size(), 8u);

    prefs.fault.clear();
    // Asks for the card collection alone, yet the player and arcade records must reach the disk
    // with it.
    EXPECT_TRUE(d.SaveCardData()) << "the next save of any record also stores what failed before";
    // 40 set by hand plus the 2 added while saving failed: the retry stores the current value, not
    // the one from the first failed attempt.
    EXPECT_EQ(Stored(SaveKey::PlayerData)["coins"], 42);
    // Still 40, because UpdataCoins changes the player record and leaves the arcade's own coins
    // alone.
    EXPECT_EQ(Stored(SaveKey::ArcData)["coins"], 40);
    EXPECT_TRUE(d.unsavedKeys().empty());
    EXPECT_TRUE(d.lastSaveError().empty());
    EXPECT_TRUE(ctx.log().Contains("Saved again after 3 failed save(s)"));
}

TEST_F(Saving, EveryDamagedTextIsKeptUnderABackupOfItsOwnWhateverItsType) {
    // Three starts, each finding a different damaged record: nothing the player had is overwritten.
    const char* texts[] = {R"({"Lv":14,"coins":"lots"})", "{\"Lv\":9,", R"({"Lv":14,"coins":"lots"})"};
    // The third text equals the first but not the second, so it is recognised only if all earlier
    // backups are compared, not just the latest.
    for (const char* text : texts) {
        disk.SetString(SaveKey::PlayerData, text);
        // A fresh context for each start, separate from the fixture's own, over the same disk.
        eng::Context run;
        Boot(run, assets, disk);
        DataManager::Load();
    }
    EXPECT_EQ(disk.GetString("PlayerData.bak"), texts[0]);
    EXPECT_EQ(disk.GetString("PlayerData.bak2"), texts[1]);
    EXPECT_FALSE(disk.HasKey("PlayerData.bak3")) << "the same text again is already kept";

    // The number is not thrown away: its digits are kept as text in the backup, and the log says
    // that the type was wrong.
    disk.SetInt(SaveKey::ArcData, 1234);  // a row of another type
    eng::Context run;
    Boot(run, assets, disk);
    DataManager::Load();
    EXPECT_EQ(disk.GetString("ArcData.bak"), "1234");
    EXPECT_TRUE(run.log().Contains("ArcData could not be read (stored as a number, not as text)"));
}

// Numbers at the int limit in a save or a shipped table: clamped with a warning naming key and field, and
// every rule on them stays in range (the sanitizer build aborts on any overflow).
struct LimitCase {
    // One number at the limit and the warning it must cause. The test tells the two kinds of key
    // apart by the Config/ prefix.
    const char* name;
    const char* key;  // a save key, or a table path
    const char* text;
    const char* warning;
};

// The Saving fixture has already booted when the test body runs. The text can still be planted
// there, because records and tables are read by Load and not by Boot.
class NumbersAtTheLimit : public Saving, public testing::WithParamInterface<LimitCase> {};

TEST_P(NumbersAtTheLimit, AreClampedLoggedAndSafeInEveryRule) {
    const auto& c = GetParam();
    // rfind with position 0 matches only at the very start, so this asks whether the key begins
    // with Config/.
    bool table = std::string(c.key).rfind("Config/", 0) == 0;
    if (table)
        assets.Write(c.key, c.text);
    else
        disk.SetString(c.key, c.text);
    auto& d = DataManager::Load();
    EXPECT_TRUE(ctx.log().Contains(c.warning)) << c.warning;
    // A backup is expected for a save but not for a shipped table, which is no data of the
    // player's.
    if (!table) {
        EXPECT_EQ(disk.GetString(std::string(c.key) + ".bak"), c.text) << "the stored text is kept";
    }
    // The table cases put the huge attack buff on the Knight, so he must be the chosen character
    // for the rules below to use it.
    d.playerData.character = "Knight";
    EXPECT_GE(DataManager::GetSkinPlayerAttack(), 70);
    EXPECT_GT(d.arcData.ArcPlayerCap(), 0);
    EXPECT_GE(DataManager::GetPlayerUpdateCost(), 30);
    EXPECT_GE(DataManager::GetCoinRewardCount(), 200);
    EXPECT_GE(DataManager::GetNextBossSortIdx(), 0);
    // With two counts clamped to 1000000 the sum is 2000000; left at the int limit, the two would
    // overflow when added.
    EXPECT_GE(d.GetCardAllCount(), 0);
    d.UpdataCoins(2147483647);
    // Comes on top of a count that the collection case has already put at its limit.
    d.SetCardCount(101, 2147483647);
    EXPECT_GE(d.GetCardAllCount(), 0);
    d.UpdateMoney(2147483647);
    d.UpdateMoney(2147483647);
    d.AddSelectedCard(101, 2147483647);
    d.AddSelectedCard(101, 2147483647);
    // Picked copies stop at the int limit itself, not at the lower bound used for stored counts.
    EXPECT_EQ(DataManager::GetSelectedCardCount(101), 2147483647);
    EXPECT_TRUE(d.SaveAll());
}

// The character buff appears twice, as the player's stored copy and as the shipped table, because
// each is read from its own place and the warning must name the right one. PlayerLevels has three
// numbers at the limit and checks the warning for one of them. The arcade buff is a decimal
// number, so its warning is matched up to the field's name and not to a clamped value.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumbersAtTheLimit,
    testing::Values(
        LimitCase{"ArcCapacityLevel", SaveKey::ArcData, R"({"playerCapLv":2147483647})",
                  "ArcData.playerCapLv: 2147483647 out of range, set to 10000000"},
        LimitCase{"ArcCoins", SaveKey::ArcData, R"({"truckCoinsNum":2147483647})",
                  "ArcData.truckCoinsNum: 2147483647 out of range, set to 1000000000"},
        LimitCase{"PlayerLevels", SaveKey::PlayerData,
                  R"({"Lv":2147483647,"attackLv":2147483647,"coins":2147483647})",
                  "PlayerData.attackLv: 2147483647 out of range, set to 10000000"},
        LimitCase{"RewardCard", SaveKey::PlayerData,
                  R"({"MissionRewardCardInfo":{"id":401,"hp":2147483647}})",
                  "PlayerData.MissionRewardCardInfo.hp: 2147483647 out of range, set to 1000000"},
        LimitCase{"CollectionCount", SaveKey::CardDataList,
                  R"({"data":[{"id":101,"count":2147483647},{"id":102,"count":2147483647}]})",
                  "CardDataList.data[0].count: 2147483647 out of range, set to 1000000"},
        LimitCase{"StoredCharacterBuff", SaveKey::CharacterList,
                  R"({"list":[{"name":"Default"},{"name":"Knight","attackBuff":2147483647}]})",
                  "CharacterList.list[1].attackBuff: 2147483647 out of range, set to 1000000"},
        LimitCase{
            "ShippedCharacterBuff", "Config/CharacterList",
            R"({"list":[{"name":"Default"},{"name":"Knight","attackBuff":2147483647,"cost":-2147483648}]})",
            "Config/CharacterList.list[1].attackBuff: 2147483647 out of range, set to 1000000"},
        LimitCase{
            "ShippedCardStats", "Config/CardList",
            R"({"list":[{"name":"N","cards":[{"name":"X","lv":1,"id":101,"price":2147483647,"hp":2147483647}]}]})",
            "Config/CardList.list[0].cards[0].price: 2147483647 out of range, set to 1000000"},
        LimitCase{"ShippedArcadeBuff", "Config/Arc/ArcPlayerSpeed", R"({"list":[{"cost":5,"buff":3e38}]})",
                  "Config/Arc/ArcPlayerSpeed.list[0].buff"}),
    [](const testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cr
