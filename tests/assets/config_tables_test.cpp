// The shipped configuration tables: their shape matches the records the game reads them into, and their
// contents keep the rules the game relies on (ids, offerable cards, boss count, mission keys, free items).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "asset_files.h"

using eng::test::HasChinese;
using eng::test::LoadTable;
using nlohmann::ordered_json;

namespace {

// What a member's JSON value must be. Int refuses a value written with a fraction, even 5.0, while
// Number takes both forms.
enum class Kind { Int, Number, Bool, Text, TextList, Records };

// Declared ahead of Field because a field can point to the schema of its own elements; a pointer
// works while the type is still incomplete.
struct Field;
using Schema = std::vector<Field>;

// One expected member. For Records, items must be set, since CheckRecord dereferences it for each
// element; the other kinds leave it null.
struct Field {
    std::string name;
    Kind kind;
    const Schema* items = nullptr;  // element record of a Records field
};

// Record fields in declaration order, as the loader and the save writer name them.
const Schema kCardInfo = {{"name", Kind::Text},     {"card", Kind::Text}, {"sign", Kind::Text},
                          {"material", Kind::Text}, {"lv", Kind::Int},    {"id", Kind::Int},
                          {"price", Kind::Int},     {"hp", Kind::Int},    {"atk", Kind::Int},
                          {"def", Kind::Int},       {"temp", Kind::Int},  {"kgShow", Kind::Bool}};
// Holds the address of kCardInfo, so that schema has to stay an object that lives as long as the
// tests run.
const Schema kCardInfos = {{"name", Kind::Text}, {"cards", Kind::Records, &kCardInfo}};
const Schema kCharacterInfo = {{"name", Kind::Text},
                               {"attackBuff", Kind::Int},
                               {"lockType", Kind::Int},
                               {"cost", Kind::Int},
                               {"lockState", Kind::Bool}};
const Schema kMonsterInfo = {{"idx", Kind::Int},   {"name", Kind::Text},   {"CNname", Kind::Text},
                             {"value", Kind::Int}, {"onLock", Kind::Bool}, {"normalMat", Kind::Text}};
const Schema kBossInfo = {{"idx", Kind::Int}, {"value", Kind::Int}};
const Schema kMonsterSkinInfo = {
    {"idx", Kind::Int}, {"skinPart", Kind::TextList}, {"chestAni", Kind::Text}, {"onLock", Kind::Bool}};
const Schema kMissionInfo = {{"name", Kind::Text},     {"title", Kind::Text},     {"describe", Kind::Text},
                             {"targetNum", Kind::Int}, {"currentNum", Kind::Int}, {"finish", Kind::Bool}};
const Schema kBadgeInfo = {{"name", Kind::Text}, {"onLock", Kind::Bool}};
const Schema kCardFrameInfo = {
    {"name", Kind::Text}, {"onLock", Kind::Bool}, {"lockType", Kind::Int}, {"cost", Kind::Int}};
// The buff is the one column that may be fractional, so 2 and 1.5 both pass.
const Schema kArcUpdateLv = {{"cost", Kind::Int}, {"buff", Kind::Number}};
const Schema kLap = {{"lv", Kind::Int}, {"price", Kind::Int}, {"itemName", Kind::Text}};

// One shipped file and the schema of its rows. The path has no extension, because LoadTable
// appends ".json".
struct TableCase {
    const char* path;
    const Schema* record;  // element of the table's "list"
};

// Drives both the schema test and the folder test. A new table needs an entry here, or the folder
// test reports its file as stray.
const TableCase kTables[] = {
    {"Config/CardList", &kCardInfos},
    {"Config/CharacterList", &kCharacterInfo},
    {"Config/MonsterList", &kMonsterInfo},
    {"Config/MonsterSkinList", &kMonsterSkinInfo},
    {"Config/BossMonsterList", &kBossInfo},
    {"Config/MissionList", &kMissionInfo},
    {"Config/BadgeList", &kBadgeInfo},
    {"Config/CardFrameList", &kCardFrameInfo},
    {"Config/Arc/ArcPlayerCapacity", &kArcUpdateLv},
    {"Config/Arc/ArcPlayerSpeed", &kArcUpdateLv},
    {"Config/Arc/CardProductionSpeed", &kArcUpdateLv},
    {"Config/Arc/ConnectProductionSpeed", &kArcUpdateLv},
    {"Config/Arc/ModeProductionSpeed", &kArcUpdateLv},
    {"Config/Arc/ArcCardLvAndPrice", &kLap},
    {"Config/Arc/ArcMonsterLvAndPrice", &kLap},
    {"Config/Arc/DecorLeftLvAndPrice", &kLap},
    {"Config/Arc/DecorMiddleLvAndPrice", &kLap},
};

// LockType as stored.
constexpr int kLockNone = 0;
constexpr int kLockVideo = 1;
constexpr int kLockCoin = 2;
// Accepted for characters only; the card frame test allows just video and coin.
constexpr int kLockMission = 3;

// The keys the game raises with "AchieveTask"; a mission counting anything else could never finish.
const std::set<std::string> kTaskKeys = {
    "CollectMoney",  "TouchObstacles",  "ObtainingKeys",   "DefeatBoss",        "PerfectDefeat",
    "WinningLevel",  "OpenChest",       "ClickClaimChest", "UpgradeCharacter",  "CollectCards",
    "CollectSSR",    "CollectUR",       "ObtainCoins",     "RotatingWheelDisc", "MakingPropLv1",
    "MakingPropLv2", "CompositePropLv3"};

// Tests the outer type of a value. For Records that is merely being an array, as CheckRecord goes
// on to examine the elements itself.
bool KindMatches(const ordered_json& v, Kind kind) {
    switch (kind) {
        case Kind::Int:
            return v.is_number_integer();
        case Kind::Number:
            return v.is_number();
        case Kind::Bool:
            return v.is_boolean();
        case Kind::Text:
            return v.is_string();
        case Kind::TextList:
            // An empty array passes, because all_of holds for no elements; where a list must have
            // entries, the test of that table says so.
            return v.is_array() &&
                   std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_string(); });
        case Kind::Records:
            return v.is_array();
    }
    return false;
}

// Compares one row with its schema and descends into nested records, extending the path in `where`
// so that a message names the exact spot, such as "Config/CardList[0].cards[3]". It has to return
// void, since the fatal assertions leave by a plain return. That ends this record only, and the
// caller carries on with the next row.
void CheckRecord(const ordered_json& rec, const Schema& schema, const std::string& where) {
    ASSERT_TRUE(rec.is_object()) << where << " is not a record";
    std::vector<std::string> members, fields;
    for (const auto& [key, value] : rec.items()) members.push_back(key);
    for (const auto& f : schema) fields.push_back(f.name);
    // Compares whole lists, so a missing, an extra and a swapped member all fail. It must be
    // fatal: past this point every field is known to exist, and the at() calls below cannot throw.
    ASSERT_EQ(members, fields) << where << ": members must be the record's fields, in their order";
    for (const auto& f : schema) {
        const auto& v = rec.at(f.name);
        EXPECT_TRUE(KindMatches(v, f.kind)) << where << "." << f.name << " has the wrong type: " << v.dump();
        // The array test is repeated because the expectation above does not stop the function on a
        // wrong type.
        if (f.kind == Kind::Records && v.is_array())
            for (size_t i = 0; i < v.size(); ++i)
                CheckRecord(v[i], *f.items, where + "." + f.name + "[" + std::to_string(i) + "]");
    }
}

// Gives the rows, or an empty list for a null or misshapen table, so the content tests need no
// checks of their own. The result refers into `table` and is valid only as long as that is.
const ordered_json& List(const ordered_json& table) {
    // Static, because the function returns a reference and this fallback has to outlive the call.
    static const ordered_json empty = ordered_json::array();
    return table.is_object() && table.contains("list") && table["list"].is_array() ? table["list"] : empty;
}

// Returns a copy. The loaded table is a temporary that dies at the end of this statement, so
// handing on the reference from List would leave it dangling.
ordered_json Rows(const char* path) {
    return List(LoadTable(path));
}

// Collects one member from all rows, in row order. A missing member makes at() throw, which fails
// the test instead of passing over the row.
template <typename T>
std::vector<T> Column(const ordered_json& rows, const char* member) {
    std::vector<T> out;
    for (const auto& r : rows) out.push_back(r.at(member).get<T>());
    return out;
}

// A set drops repeats, so the sizes agree only without duplicates: 1, 2, 2 shrinks to two values
// and gives false.
template <typename T>
bool AllDistinct(const std::vector<T>& values) {
    return std::set<T>(values.begin(), values.end()).size() == values.size();
}

class ConfigTable : public ::testing::TestWithParam<TableCase> {};

// Runs once per entry of kTables. The other tests read rows through helpers that turn a broken
// table into an empty list, over which their loops pass silently; the shape and the presence of
// rows are enforced here.
TEST_P(ConfigTable, ParsesWithMembersNamedAndOrderedLikeTheRecord) {
    const auto table = LoadTable(GetParam().path);
    ASSERT_TRUE(table.is_object()) << GetParam().path;
    std::vector<std::string> top;
    for (const auto& [key, value] : table.items()) top.push_back(key);
    // The top level must hold "list" and nothing else, so a stray extra member fails as well.
    ASSERT_EQ(top, std::vector<std::string>{"list"}) << GetParam().path;
    const auto& list = table["list"];
    ASSERT_TRUE(list.is_array()) << GetParam().path;
    EXPECT_FALSE(list.empty()) << GetParam().path << " ships no rows";
    for (size_t i = 0; i < list.size(); ++i)
        CheckRecord(list[i], *GetParam().record,
                    std::string(GetParam().path) + "[" + std::to_string(i) + "]");
}

// Names each case after the last part of its path, "Config/Arc/ArcPlayerSpeed" becoming
// "ArcPlayerSpeed". GoogleTest wants unique names without slashes, so two tables in different
// folders must not share a file name.
INSTANTIATE_TEST_SUITE_P(Shipped, ConfigTable, ::testing::ValuesIn(kTables), [](const auto& info) {
    std::string name = info.param.path;
    name = name.substr(name.find_last_of('/') + 1);
    return name;
});

TEST(ConfigFolder, HoldsOnlyTablesTheGameLoads) {
    // A misspelt file name would ship a table nobody reads while the game logs a missing asset.
    std::set<std::string> known;
    for (const auto& t : kTables) known.insert(t.path);
    const auto root = eng::test::AssetsRoot();
    std::vector<std::string> stray;
    // Covers subfolders too, and throws if the folder does not exist. The check runs in one
    // direction: a listed table without a file shows up in the ConfigTable cases instead.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Config")) {
        if (!entry.is_regular_file()) continue;
        auto rel = std::filesystem::relative(entry.path(), root);
        if (rel.extension() != ".json") {
            stray.push_back(rel.generic_string());
            continue;
        }
        // Brings the file into the form used in kTables: without its extension and, through
        // generic_string, with forward slashes on every platform.
        rel.replace_extension();
        if (!known.count(rel.generic_string())) stray.push_back(rel.generic_string());
    }
    // Shows just the first stray file, in whatever order the directory was walked.
    EXPECT_TRUE(stray.empty()) << "unexpected file: " << (stray.empty() ? "" : stray.front());
}

// Ties the position of a card to its data. The group index gives the level, and the level and id
// give the picture, sign and material paths, so a card moved to another group fails on several
// counts. Ids and names are gathered across all groups and must be unique in the whole table.
TEST(CardTable, FiveLevelsOfCardsWithLevelIdsAndPictures) {
    const auto groups = Rows("Config/CardList");
    ASSERT_EQ(groups.size(), 5u) << "one group per card level";
    std::set<int> ids;
    std::set<std::string> names;
    for (size_t k = 0; k < groups.size(); ++k) {
        // Groups are stored from level 1 upwards, so index 0 holds level 1.
        const int lv = static_cast<int>(k) + 1;
        const auto& cards = groups[k].at("cards");
        EXPECT_FALSE(groups[k].at("name").get<std::string>().empty());
        EXPECT_GE(cards.size(), 20u) << "level " << lv;
        for (const auto& c : cards) {
            const int id = c.at("id").get<int>();
            const std::string where = "card " + std::to_string(id);
            EXPECT_EQ(c.at("lv").get<int>(), lv) << where;
            // GetCardInfo finds a card in group id / 100 - 1; the number within the level is 1..99.
            EXPECT_EQ(id / 100, lv) << where;
            // Together with the division above: id 203 gives level 2 and number 3, whereas 200 has
            // the right level but number 0 and fails.
            EXPECT_GE(id % 100, 1) << where;
            EXPECT_TRUE(ids.insert(id).second) << where << " is not unique";
            EXPECT_TRUE(names.insert(c.at("name").get<std::string>()).second) << where << " repeats a name";
            EXPECT_TRUE(HasChinese(c.at("name").get<std::string>())) << where;
            EXPECT_EQ(c.at("card"), "CardFace/" + std::to_string(id)) << where;
            EXPECT_EQ(c.at("sign"), "CardSign/Lv" + std::to_string(lv)) << where;
            EXPECT_EQ(c.at("material"), "CardMat/Lv" + std::to_string(lv)) << where;
            EXPECT_EQ(c.at("temp").get<int>(), 0) << where << ": the road price is set at run time";
            for (const char* stat : {"price", "hp", "atk", "def"})
                EXPECT_GT(c.at(stat).get<int>(), 0) << where << "." << stat;
        }
    }
}

TEST(CardTable, EveryLevelOffersTwoUnrestrictedCardsAndAFewAreRestricted) {
    // A road pair draws two different offerable records of one level; a level with fewer would spin forever.
    const auto groups = Rows("Config/CardList");
    ASSERT_EQ(groups.size(), 5u);
    int restricted = 0, total = 0;
    for (size_t k = 0; k < groups.size(); ++k) {
        int offerable = 0;
        for (const auto& c : groups[k].at("cards")) {
            ++total;
            // A card with kgShow set counts as restricted and is left out of the offerable ones.
            c.at("kgShow").get<bool>() ? ++restricted : ++offerable;
        }
        EXPECT_GE(offerable, 2) << "level " << k + 1;
    }
    EXPECT_GT(restricted, 0);
    // Keeps the share below one fifth without dividing: of 100 cards 19 may be restricted, as 95
    // is under 100, but 20 may not.
    EXPECT_LT(restricted * 5, total) << "restricted cards are the exception";
}

// Compares averages, so single cards of neighbouring levels may overlap; only the mean of each
// stat has to rise strictly from group to group.
TEST(CardTable, StatsAndPricesGrowWithTheLevel) {
    const auto groups = Rows("Config/CardList");
    ASSERT_EQ(groups.size(), 5u);
    for (const char* stat : {"hp", "atk", "def", "price"}) {
        // Starting from zero makes the first level pass only with a positive mean.
        double previous = 0;
        for (size_t k = 0; k < groups.size(); ++k) {
            const auto values = Column<int>(groups[k].at("cards"), stat);
            ASSERT_FALSE(values.empty());
            double mean = 0;
            for (int v : values) mean += v;
            mean /= static_cast<double>(values.size());
            EXPECT_GT(mean, previous) << stat << " of level " << k + 1 << " is not above level " << k;
            previous = mean;
        }
    }
}

TEST(CardTable, EarlyRoadsAffordEveryCardTheyOffer) {
    // Levels 0 to 2 offer only level-2 cards and drop 150 money per small pickup; a card costs its price plus
    // 5 per level index. One pickup must buy any offered card there, or the first battles cannot be reached.
    const auto groups = Rows("Config/CardList");
    ASSERT_GE(groups.size(), 2u);
    for (const auto& c : groups[1].at("cards"))
        if (!c.at("kgShow").get<bool>()) {
            // Level index 2 is the dearest of these levels and adds 10, so a price of 140 just
            // passes and 141 fails.
            EXPECT_LE(c.at("price").get<int>() + 2 * 5, 150) << c.at("id");
        }
}

// The first row has to be the free default, and each later row must start locked with a usable way
// to open it. A true lockState therefore means locked.
TEST(CharacterTable, DefaultIsFreeAndEveryOtherCharacterHasAWayToUnlock) {
    const auto chars = Rows("Config/CharacterList");
    ASSERT_FALSE(chars.empty());
    EXPECT_EQ(chars[0].at("name"), "Default");
    EXPECT_EQ(chars[0].at("lockType").get<int>(), kLockNone);
    EXPECT_FALSE(chars[0].at("lockState").get<bool>());
    EXPECT_TRUE(AllDistinct(Column<std::string>(chars, "name")));
    std::set<int> ways;
    for (size_t i = 1; i < chars.size(); ++i) {
        const auto& c = chars[i];
        const int lock = c.at("lockType").get<int>();
        const std::string where = c.at("name").get<std::string>();
        EXPECT_TRUE(c.at("lockState").get<bool>()) << where;
        EXPECT_TRUE(lock == kLockVideo || lock == kLockCoin || lock == kLockMission) << where;
        // Comparing two truth values checks both directions: a coin unlock costing 0 fails, and so
        // does a video unlock with a price.
        EXPECT_EQ(c.at("cost").get<int>() > 0, lock == kLockCoin)
            << where << ": only coin unlocks have a price";
        EXPECT_GT(c.at("attackBuff").get<int>(), 0) << where;
        ways.insert(lock);
    }
    // Each of the three ways must be used by at least one character, so dropping the last one of a
    // kind fails here.
    EXPECT_EQ(ways, (std::set<int>{kLockVideo, kLockCoin, kLockMission}));
}

// Monster idx values are the key that boss rows refer to, so they are checked for uniqueness
// first. Skins are keyed separately by their own idx.
TEST(MonsterTables, MonstersSkinsAndBossesReferToEachOther) {
    const auto monsters = Rows("Config/MonsterList");
    const auto idx = Column<int>(monsters, "idx");
    EXPECT_TRUE(AllDistinct(idx));
    EXPECT_TRUE(AllDistinct(Column<std::string>(monsters, "name")));
    for (const auto& m : monsters) {
        EXPECT_TRUE(HasChinese(m.at("CNname").get<std::string>())) << m.at("name");
        // The material path is derived from the name, so renaming a monster means changing both
        // members.
        EXPECT_EQ(m.at("normalMat"), "Monster/" + m.at("name").get<std::string>());
        EXPECT_GT(m.at("value").get<int>(), 0) << m.at("name");
    }

    // Fewer than 15 bosses would break the "every fifth level is a boss" agreement of the boss numbering.
    const auto bosses = Rows("Config/BossMonsterList");
    EXPECT_GE(bosses.size(), 15u);
    const std::set<int> known(idx.begin(), idx.end());
    // Every boss must be an existing monster. If the monster table did not load, the set is empty
    // and all bosses are reported.
    for (const auto& b : bosses) EXPECT_TRUE(known.count(b.at("idx").get<int>())) << "boss " << b.dump();
    EXPECT_TRUE(AllDistinct(Column<int>(bosses, "idx")));

    const auto skins = Rows("Config/MonsterSkinList");
    EXPECT_TRUE(AllDistinct(Column<int>(skins, "idx")));
    for (const auto& s : skins) {
        EXPECT_FALSE(s.at("skinPart").empty()) << s.dump();
        // The animation is restricted to these two names; a third one has to be added here as
        // well.
        const auto ani = s.at("chestAni").get<std::string>();
        EXPECT_TRUE(ani == "ChestRewardedAnim" || ani == "ChestUpgradeRewardedAnim") << ani;
    }
}

// A mission's name doubles as the key of the event it counts, so it must be one of kTaskKeys and
// may appear once in the pool.
TEST(MissionTable, PoolHoldsDistinctTaskKeysTheGameRaises) {
    const auto missions = Rows("Config/MissionList");
    EXPECT_GE(missions.size(), 10u);
    // Drawing five active missions re-picks while a name repeats; the pool needs enough distinct keys.
    EXPECT_TRUE(AllDistinct(Column<std::string>(missions, "name")));
    for (const auto& m : missions) {
        const auto key = m.at("name").get<std::string>();
        EXPECT_TRUE(kTaskKeys.count(key)) << key << " is not a task key";
        EXPECT_TRUE(HasChinese(m.at("title").get<std::string>())) << key;
        EXPECT_TRUE(HasChinese(m.at("describe").get<std::string>())) << key;
        // A target of zero would be met before anything was counted. The two checks after it make
        // sure that missions ship without progress.
        EXPECT_GT(m.at("targetNum").get<int>(), 0) << key;
        EXPECT_EQ(m.at("currentNum").get<int>(), 0) << key;
        EXPECT_FALSE(m.at("finish").get<bool>()) << key;
    }
}

// As with the characters, the first frame is free and the rest start locked, but unlocking by
// mission is not accepted here.
TEST(CollectionTables, FramesStartFromTheFreeOneAndBadgesAreUnique) {
    const auto frames = Rows("Config/CardFrameList");
    ASSERT_FALSE(frames.empty());
    // "Level0" is the default card skin of a new player record.
    EXPECT_EQ(frames[0].at("name"), "Level0");
    EXPECT_FALSE(frames[0].at("onLock").get<bool>());
    EXPECT_EQ(frames[0].at("lockType").get<int>(), kLockNone);
    EXPECT_TRUE(AllDistinct(Column<std::string>(frames, "name")));
    // Starts at 1 because the free frame was checked above and would fail the lock conditions.
    for (size_t i = 1; i < frames.size(); ++i) {
        const auto& f = frames[i];
        const int lock = f.at("lockType").get<int>();
        EXPECT_TRUE(f.at("onLock").get<bool>()) << f.dump();
        EXPECT_TRUE(lock == kLockVideo || lock == kLockCoin) << f.dump();
        EXPECT_EQ(f.at("cost").get<int>() > 0, lock == kLockCoin) << f.dump();
    }

    const auto badges = Rows("Config/BadgeList");
    const auto names = Column<std::string>(badges, "name");
    EXPECT_TRUE(AllDistinct(names));
    for (const auto& n : names) EXPECT_FALSE(n.empty());
}

// Upgrade tables are checked for rising costs, item tables for consecutive levels, prices and
// names. An empty table ends the whole test, so the paths after it are not looked at in that run.
TEST(ArcadeTables, UpgradeStepsCostMoreEachLevelAndItemsAreNamedOnce) {
    for (const char* path :
         {"Config/Arc/ArcPlayerCapacity", "Config/Arc/ArcPlayerSpeed", "Config/Arc/CardProductionSpeed",
          "Config/Arc/ConnectProductionSpeed", "Config/Arc/ModeProductionSpeed"}) {
        const auto costs = Column<int>(Rows(path), "cost");
        ASSERT_FALSE(costs.empty()) << path;
        EXPECT_GT(costs.front(), 0) << path;
        // Looks for a neighbouring pair where the first cost is not below the second. Costs of
        // 100, 200, 200 are caught at the last pair; 100, 200, 300 reaches the end and passes.
        // With the first cost positive, the rest are too.
        EXPECT_EQ(std::adjacent_find(costs.begin(), costs.end(), std::greater_equal<int>()), costs.end())
            << path << ": each step must cost more than the one before";
    }
    for (const char* path : {"Config/Arc/ArcCardLvAndPrice", "Config/Arc/ArcMonsterLvAndPrice",
                             "Config/Arc/DecorLeftLvAndPrice", "Config/Arc/DecorMiddleLvAndPrice"}) {
        const auto rows = Rows(path);
        ASSERT_FALSE(rows.empty()) << path;
        // Rows are indexed by level; a piece's price divides its build progress, so it must be positive.
        for (size_t i = 0; i < rows.size(); ++i) {
            // Levels count from 1 without gaps, so row 0 holds level 1 and a skipped or swapped
            // row fails.
            EXPECT_EQ(rows[i].at("lv").get<int>(), static_cast<int>(i) + 1) << path;
            EXPECT_GT(rows[i].at("price").get<int>(), 0) << path;
            EXPECT_FALSE(rows[i].at("itemName").get<std::string>().empty()) << path;
        }
        // Names must differ within one table; the same name in two tables is accepted.
        EXPECT_TRUE(AllDistinct(Column<std::string>(rows, "itemName"))) << path;
    }
}

}  // namespace
