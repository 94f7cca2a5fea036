// The stored form of records: member names and order, defaults, unknown members, wrong types.
#include <gtest/gtest.h>

#include "data/arc_data_model.h"
#include "data/config_records.h"
#include "data/json_io.h"
#include "data/player_data_model.h"

namespace cr {
namespace {

// The ordered JSON type keeps members in the order they were written, whereas the plain nlohmann
// type sorts them by name. Comparing this list therefore checks the order as well as the names.
std::vector<std::string> Keys(const json::OrderedJson& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(JsonRules, MembersAreNamedAndOrderedLikeTheFields) {
    PlayerDataModel p;
    // The values follow the field order of the record: name, title, describe, targetNum,
    // currentNum, finish. The exact text expected further down relies on the same order.
    p.currentMissions.push_back({"CollectMoney", "t", "d", 10, 3, false});
    p.RewardCollectionStatus = {false, true};
    auto j = json::Write(p);
    EXPECT_EQ(Keys(j),
              (std::vector<std::string>{"Lv", "coins", "gems", "keys", "character", "attackLv", "cardSkin",
                                        "music", "sound", "buff1Lv", "buff2Lv", "buff3Lv", "currentMissions",
                                        "RewardCollectionStatus", "MissionRewardCardInfo", "chestOpenNum"}));
    EXPECT_EQ(Keys(j["MissionRewardCardInfo"]),
              (std::vector<std::string>{"name", "card", "sign", "material", "lv", "id", "price", "hp", "atk",
                                        "def", "temp", "kgShow"}));
    // Comparing the dumped text also fixes the compact spacing and the way numbers and flags are
    // written, which a comparison of parsed values would not notice.
    EXPECT_EQ(
        j["currentMissions"][0].dump(),
        R"({"name":"CollectMoney","title":"t","describe":"d","targetNum":10,"currentNum":3,"finish":false})");
    EXPECT_EQ(j["RewardCollectionStatus"].dump(), "[false,true]");

    CharacterInfo c{"Knight", 5, LockType::Coin, 100, true};
    // An enumeration is stored as its number, here 2 for LockType::Coin. Renumbering the
    // enumerators would change the meaning of records already saved.
    EXPECT_EQ(json::Dump(c), R"({"name":"Knight","attackBuff":5,"lockType":2,"cost":100,"lockState":true})");
    // An empty list is still written as a member and is not left out.
    EXPECT_EQ(json::Dump(CardDataList{}), R"({"data":[]})");
}

TEST(JsonRules, ArcadeRecordStoresNeitherBaseValuesNorQueues) {
    ArcDataModel a;
    // The queue gets an entry so that the test covers one with content, and so that finding it
    // empty after the round trip means something.
    a.monsterBandProductNum.push_back({COT::Monster, 2, 15, "Orc"});
    auto j = json::Write(a);
    for (const char* hidden : {"arcPlayerMoveSpeedBase", "arcPlayerCapBase", "monsterBandProductNum",
                               "connectBandProduct", "connectBandCards", "connectBandMonsters"})
        EXPECT_FALSE(j.contains(hidden)) << hidden;
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"playerSpeedLv",
                                                 "playerCapLv",
                                                 "playerSellLv",
                                                 "cardProLv",
                                                 "modelProLv",
                                                 "conProLv",
                                                 "coins",
                                                 "cardBandLv",
                                                 "monsterBandLv",
                                                 "CardBandUnLockCoinNum",
                                                 "MonsterBandUnLockCoinNum",
                                                 "ConnectBandUnLockCoinNum",
                                                 "cardBandOnLock",
                                                 "monsterBandOnLock",
                                                 "connectBandOnLock",
                                                 "decorLeftLv",
                                                 "decorLeftCoinNum",
                                                 "decorMiddleLv",
                                                 "decorMiddleCoinNum",
                                                 "fortuneWheelOnLock",
                                                 "fortuneWheelCoinNum",
                                                 "oriPointNum",
                                                 "reWardPointNum",
                                                 "lotteryPointNum",
                                                 "cardBandProductNum",
                                                 "truckCoinsNum",
                                                 "scooterOnLock",
                                                 "scooterCoinNum",
                                                 "prop_Lv1",
                                                 "prop_Lv2",
                                                 "prop_Lv3"}));

    // Reading the text into a fresh record shows that leaving members out on writing does no harm
    // on reading: the queue comes back empty and the call still succeeds.
    ArcDataModel back;
    json::Issues issues;
    ASSERT_TRUE(json::Parse(j.dump(), back, issues, "ArcData"));
    EXPECT_TRUE(back.monsterBandProductNum.empty());
    EXPECT_EQ(back.prop_Lv1, 11);
}

TEST(JsonRules, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    PlayerDataModel p;
    json::Issues issues;
    // The unknown member holds a nested object, so the reader has to skip a whole value. Neither
    // it nor the many absent members may count as an issue, otherwise ordinary saves with other
    // member sets would be reported as damaged.
    ASSERT_TRUE(
        json::Parse(R"({"Lv":7,"coins":40,"somethingNew":{"x":1},"character":"Knight"})", p, issues, "P"));
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(p.Lv, 7);
    EXPECT_EQ(p.coins, 40);
    EXPECT_EQ(p.character, "Knight");
    // This member and the ones below are not in the text. "Level0" and 1 are defaults of the
    // record, which differ from what an empty text or a zero would give.
    EXPECT_EQ(p.cardSkin, "Level0");
    EXPECT_EQ(p.chestOpenNum, 0);
    EXPECT_EQ(p.sound, 1);
}

// One damaged text and the place where the damage must be reported. The path starts with "P", the
// record name the test passes to Parse, and goes on through nested members with dots.
struct WrongTypeCase {
    const char* text;
    const char* issuePath;
};

class JsonWrongType : public testing::TestWithParam<WrongTypeCase> {};

// Each text damages one member; that member keeps its default, the others are read.
TEST_P(JsonWrongType, KeepsTheDefaultAndReportsTheMember) {
    PlayerDataModel p;
    json::Issues issues;
    // Parse still returns true with a damaged member. Its result says whether the text held a
    // readable object, and the issues carry the details.
    ASSERT_TRUE(json::Parse(GetParam().text, p, issues, "P"));
    ASSERT_EQ(issues.lines.size(), 1u);
    // rfind from position 0 compares the start of the line only. The added colon ends the path, so
    // a report about P.MissionRewardCardInfo.kgShow cannot pass for one about
    // P.MissionRewardCardInfo.
    EXPECT_EQ(issues.lines[0].rfind(GetParam().issuePath + std::string(":"), 0), 0u) << issues.lines[0];
    EXPECT_EQ(p.keys, 3);  // the intact member of every case
    PlayerDataModel defaults;
    // With the one intact member set back to its default, the record must match an untouched one
    // completely. Comparing the dumps checks all stored members at once, so a side effect on
    // another field would show up.
    p.keys = defaults.keys;
    EXPECT_EQ(json::Dump(p), json::Dump(defaults));
}

// The cases cover a text for a number, a fraction for a whole number, a number for a text, an
// object for a list and a list for an object. They also show that null counts as a wrong type and
// is not treated like a missing member, and that damage inside a nested record is reported at the
// inner member.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonWrongType,
    testing::Values(WrongTypeCase{R"({"keys":3,"coins":"12"})", "P.coins"},
                    WrongTypeCase{R"({"keys":3,"coins":1.5})", "P.coins"},
                    WrongTypeCase{R"({"keys":3,"character":7})", "P.character"},
                    WrongTypeCase{R"({"keys":3,"currentMissions":{}})", "P.currentMissions"},
                    WrongTypeCase{R"({"keys":3,"MissionRewardCardInfo":[1]})", "P.MissionRewardCardInfo"},
                    WrongTypeCase{R"({"keys":3,"MissionRewardCardInfo":{"kgShow":1}})",
                                  "P.MissionRewardCardInfo.kgShow"},
                    WrongTypeCase{R"({"keys":3,"Lv":null})", "P.Lv"}));

TEST(JsonRules, ListElementsOfTheWrongTypeStayInPlaceAsDefaults) {
    PlayerDataModel p;
    json::Issues issues;
    ASSERT_TRUE(json::Parse(R"({"RewardCollectionStatus":[true,"x",true]})", p, issues, "P"));
    // Positions carry meaning, as each flag belongs to one reward tier. Dropping the bad element
    // would give two flags and move the third tier's value to the second, so a false takes its
    // place.
    EXPECT_EQ(p.RewardCollectionStatus, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(issues.lines.size(), 1u);
    EXPECT_NE(issues.lines[0].find("P.RewardCollectionStatus[1]"), std::string::npos);
}

TEST(JsonRules, EnumerationsAndIntegersOutsideTheirRange) {
    CharacterList list;
    json::Issues issues;
    // "A" holds a valid enumeration number. "B" and "C" each hold two bad values, an unknown
    // lockType and a cost outside the int range, which gives the four issues expected at the end.
    ASSERT_TRUE(json::Parse(R"({"list":[{"name":"A","lockType":3},{"name":"B","lockType":9,"cost":9999999999},
                                        {"name":"C","lockType":-1,"cost":-9999999999}]})",
                            list, issues, "CharacterList"));
    ASSERT_EQ(list.list.size(), 3u);
    EXPECT_EQ(list.list[0].lockType, LockType::Mission);
    // An unknown enumeration number falls back to None, while an integer that is too large or too
    // small is held at the nearest int limit.
    EXPECT_EQ(list.list[1].lockType, LockType::None);
    EXPECT_EQ(list.list[1].cost, 2147483647);
    EXPECT_EQ(list.list[2].lockType, LockType::None);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int cannot
    // be spelled as one negated int literal.
    EXPECT_EQ(list.list[2].cost, -2147483647 - 1);
    EXPECT_EQ(issues.lines.size(), 4u);
}

TEST(JsonRules, TextThatIsNotUtf8StillSaves) {
    PlayerDataModel p;
    // The byte 0xFF cannot occur in valid UTF-8. By default the nlohmann library throws when it
    // dumps such a text, which would make the whole record impossible to save because of one bad
    // byte.
    p.character = "Ninja\xff";
    std::string text;
    ASSERT_NO_THROW(text = json::Dump(p));
    PlayerDataModel back;
    json::Issues issues;
    ASSERT_TRUE(json::Parse(text, back, issues, "P"));
    // Only the readable start is checked, which leaves open what stands in for the bad byte.
    EXPECT_EQ(back.character.rfind("Ninja", 0), 0u);
}

TEST(JsonRules, NotAnObjectIsRefusedAndLeavesTheRecord) {
    // Besides the empty and the truncated text, these are valid JSON values that are not objects,
    // and last a complete object followed by one brace too many. Two of the texts carry Lv 3, so a
    // reader that stored members before finding the error would turn the 9 into a 3.
    for (const char* text : {"", "{\"Lv\":3", "[1,2]", "42", "null", "{\"Lv\":3}}"}) {
        PlayerDataModel p;
        p.Lv = 9;
        json::Issues issues;
        EXPECT_FALSE(json::Parse(text, p, issues, "P")) << text;
        EXPECT_EQ(p.Lv, 9) << text;
    }
}

TEST(JsonRules, MissionProgressStaysWithinItsTarget) {
    // The target is 10 in every case, so 2 + 50 stops at 10 and 4 - 9 stops at 0. The last case, 5
    // + 2147483647, does not fit an int, so the sum has to be guarded before it is clamped.
    struct Case {
        int start, add, expected;
    } cases[] = {{0, 3, 3},          {2, 50, 10}, {4, -9, 0}, {10, 1, 10}, {5, -2147483647 - 1, 0},
                 {5, 2147483647, 10}};
    for (auto c : cases) {
        MissionInfo m{"K", "", "", 10, c.start, false};
        m.IncreaseTaskProgress(c.add);
        EXPECT_EQ(m.currentNum, c.expected) << c.start << " + " << c.add;
    }
}

}  // namespace
}  // namespace cr
