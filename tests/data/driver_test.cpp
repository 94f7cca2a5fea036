// The data commands of the automation driver.
#include <gtest/gtest.h>

#include "data/data_driver.h"
#include "data/json_io.h"
#include "data_test_util.h"
#include "platform/app/driver_extensions.h"

namespace cr {
namespace {

using crtest::Boot;
using crtest::FixtureAssets;
using OrderedJson = nlohmann::ordered_json;

// Fixture whose commands and state functions are looked up in the DriverExtensions service, the
// way a driver reaches them, not called directly. Booting does not load the game data, so a test
// that needs records calls crtest::Data() first.
class DataDriver : public testing::Test {
protected:
    void SetUp() override {
        Boot(ctx, assets, disk);
        InstallDataDriver(ctx);
    }
    // Runs one registered command and returns the answer it filled in. A refusal leaves as an
    // eng::DriverError through this call, so the tests catch it around Run.
    OrderedJson Run(const std::string& cmd, std::vector<std::string> args = {}) {
        auto* c = ctx.Service<eng::DriverExtensions>().FindCommand(cmd);
        EXPECT_NE(c, nullptr) << cmd;
        OrderedJson answer;
        (*c)(args, answer);
        return answer;
    }
    // Passes one object through the registered state functions in turn, so each adds its own keys
    // to the same answer.
    OrderedJson State() {
        OrderedJson state;
        for (auto& f : ctx.Service<eng::DriverExtensions>().stateFields()) f(state);
        return state;
    }

    FixtureAssets assets;
    eng::MemoryPrefs disk;
    // Declared after the assets and the disk, so it is destroyed before them and what it holds can
    // still use both.
    eng::Context ctx;
};

TEST_F(DataDriver, StateShowsTheRecordsOnceTheyExist) {
    EXPECT_FALSE(State().contains("player")) << "asking for the state does not load the game data";
    // This first Data() call brings the records into being. The change is not saved, so the state
    // below has to come from memory.
    crtest::Data().arcData.scooterOnLock = false;
    auto state = State();
    EXPECT_EQ(state["player"]["character"], "Default");
    EXPECT_EQ(state["arc"]["prop_Lv1"], 11);
    EXPECT_EQ(state["arc"]["ArcPlayerMoveSpeed"], 7.5);
    EXPECT_EQ(state["run"]["curMoney"], 0);
}

TEST_F(DataDriver, BeforeTheDataIsLoadedCommandsAreRefusedAndLoadNothing) {
    for (const char* cmd : {"set", "save", "rules", "missions"}) {
        std::vector<std::string> args;
        // set gets a valid field and value, so its refusal can come from the missing data and not
        // from bad arguments.
        if (std::string(cmd) == "set") args = {"player.Lv", "3"};
        try {
            Run(cmd, args);
            ADD_FAILURE() << cmd << " answered ok";
        } catch (const eng::DriverError& e) {
            // DriverError also covers bad input, so the text is checked to tell this refusal from
            // the others.
            EXPECT_NE(std::string(e.what()).find("not loaded yet"), std::string::npos)
                << cmd << ": " << e.what();
        }
    }
    // TryInstance returns null instead of creating the manager, so the check does not disturb what
    // it measures.
    EXPECT_EQ(DataManager::TryInstance(), nullptr);
    EXPECT_TRUE(disk.All().empty()) << "nothing was loaded, seeded or saved";
}

TEST_F(DataDriver, SetChangesAFieldInMemoryUntilSave) {
    crtest::Data();
    auto a = Run("set", {"player.Lv", "3"});
    // The argument was text, but the answer holds the number 3: the value is read as JSON to suit
    // the field's type.
    EXPECT_EQ(a["value"], 3);
    Run("set", {"player.character", "Ninja"});
    Run("set", {"arc.scooterOnLock", "false"});
    Run("set", {"player.RewardCollectionStatus", "[true,false,false,false,false]"});
    auto& d = crtest::Data();
    EXPECT_EQ(d.playerData.Lv, 3);
    EXPECT_FALSE(d.arcData.scooterOnLock);
    // A fresh install has no player record until its first save, so a missing key proves that set
    // wrote nothing.
    EXPECT_FALSE(disk.HasKey(SaveKey::PlayerData));
    // The rules are worked out from the changed records in memory: level 3 puts the next boss at
    // level 5, before anything is saved.
    auto rules = Run("rules")["rules"];
    EXPECT_EQ(rules["cardProbs"], OrderedJson::parse("[40,45,15,0,0]")) << "Lv 3 is before a boss";
    EXPECT_EQ(rules["skinAttack"], 82);
    EXPECT_EQ(rules["curBoss"], "Enemy_default");
    EXPECT_EQ(rules["nextBossLv"], 5);
    EXPECT_EQ(rules["nextMissionCharacter"], "Wizard");
    Run("save");
    auto saved = json::Json::parse(disk.GetString(SaveKey::PlayerData));
    EXPECT_EQ(saved["character"], "Ninja");
    EXPECT_EQ(json::Json::parse(disk.GetString(SaveKey::ArcData))["scooterOnLock"], false);
}

TEST_F(DataDriver, JsonValuesSetTextsListsAndNestedRecords) {
    crtest::Data();
    // The raw string leaves the backslashes to the JSON parser, which turns the name into x "y" #1
    // with real quotes.
    Run("set", {"player.MissionRewardCardInfo", R"({"id":3,"name":"x \"y\" #1"})"});
    auto& card = crtest::Data().playerData.MissionRewardCardInfo;
    EXPECT_EQ(card.id, 3);
    EXPECT_EQ(card.name, "x \"y\" #1");
    EXPECT_EQ(Run("set", {"player.character", R"("Ninja")"})["value"], "Ninja") << "a JSON text";
    EXPECT_EQ(Run("set", {"player.character", "Knight"})["value"], "Knight") << "bare text for a text field";
    EXPECT_EQ(Run("set", {"player.cardSkin", "Gold"})["value"], "Gold");
}

TEST_F(DataDriver, BadFieldsAndValuesAreRefused) {
    crtest::Data();
    // Covers unknown fields and records, wrong types, a missing value, broken JSON, text that is
    // not UTF-8 and numbers out of range. For example, buff2Lv stops at 200, so 201 is the first
    // value refused.
    const std::vector<std::vector<std::string>> bad = {
        {"player.nothing", "1"},
        {"arc.arcPlayerCapBase", "9"},
        {"player.Lv", "abc"},
        {"player.Lv", "1.5"},
        {"player.coins", "-3"},
        {"arc.cardBandOnLock", "1"},
        {"player.buff2Lv", "201"},
        {"team.Lv", "1"},
        {"player.Lv"},
        {"player", "1"},
        {"arc.oriPointNum", "-1"},
        {"player.currentMissions", "{"},
        {"player.character", "Ninja\xff"},
        // Beyond what the game can use: refused, not wrapped.
        {"arc.playerCapLv", "2147483647"},
        {"arc.truckCoinsNum", "1000000001"},
        {"player.coins", "2147483647"},
        {"player.Lv", "99999999999"},
        {"player.MissionRewardCardInfo", R"({"atk":2147483647})"}};
    for (const auto& args : bad) {
        EXPECT_THROW(Run("set", args), eng::DriverError) << args[0];
    }
    EXPECT_EQ(crtest::Data().playerData.character, "Default");
    // The JSON library throws when it writes text that is not UTF-8, so this save would fail if
    // the refused name had reached the record.
    EXPECT_NO_THROW(Run("save"));
    // The records were fresh, so zeros here show that no refused value was stored, not even a
    // clamped one.
    EXPECT_EQ(crtest::Data().playerData.Lv, 0);
    EXPECT_EQ(crtest::Data().playerData.coins, 0);
    EXPECT_THROW(Run("missions", {"claim", "0"}), eng::DriverError) << "not ready";
    EXPECT_THROW(Run("missions", {"collect", "x"}), eng::DriverError);
    EXPECT_THROW(Run("rules", {"x"}), eng::DriverError);
}

// A refused value is said as refused, with what was wrong and the value the field keeps; names the tables
// do not hold are refused like numbers out of range.
TEST_F(DataDriver, ARefusedSetSaysWhyAndWhatTheFieldKeeps) {
    // A value other than the default, so "stays 5" in the message can come only from the live
    // record.
    crtest::Data().playerData.keys = 5;
    // Holds the whole expected message. Numbers and names are refused in the same form, but a kept
    // text is quoted and a kept number is not.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"player.keys", "2000000000"},
         "bad value: player.keys: 2000000000 out of range; refused, player.keys stays 5"},
        {{"player.cardSkin", "NoSuchSkin"},
         R"(bad value: player.cardSkin: no card frame "NoSuchSkin" in its table (Level0, Gold); refused, )"
         R"(player.cardSkin stays "Level0")"},
        {{"player.character", "12"},
         R"(bad value: player.character: no character "12" in its table (Default, Knight, Wizard, Ninja); )"
         R"(refused, player.character stays "Default")"},
        {{"player.Lv", "1.5"}, "bad value: player.Lv: expected integer; refused, player.Lv stays 0"},
        {{"arc.oriPointNum", "-1"},
         "bad value: arc.oriPointNum: -1 out of range; refused, arc.oriPointNum stays 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        try {
            Run("set", c.args);
            ADD_FAILURE() << "answered ok";
        } catch (const eng::DriverError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    EXPECT_EQ(crtest::Data().playerData.cardSkin, "Level0");
    EXPECT_EQ(crtest::Data().playerData.keys, 5);
}

TEST_F(DataDriver, MissionsListsMissionsAndTiers) {
    auto& d = crtest::Data();
    auto& m = d.playerData.currentMissions[0];
    // Fills the first mission to its target, without which the claim is refused as not ready.
    m.currentNum = m.targetNum;
    // The claim has to come first: it marks the mission finished, and that opens the first tier
    // for the collect below.
    Run("missions", {"claim", "0"});
    auto a = Run("missions", {"collect", "0"});
    ASSERT_EQ(a["missions"].size(), 5u);
    EXPECT_EQ(a["missions"][0]["finish"], true);
    EXPECT_EQ(a["tiers"][0]["collected"], true);
    // One finished mission out of five opens the first tier but not the second.
    EXPECT_EQ(a["tiers"][1]["open"], false);
    EXPECT_EQ(a["tiers"][3]["coins"], 90);
    // The last tier gives a card instead of coins, and its id must match the reward card kept in
    // the player record.
    EXPECT_EQ(a["tiers"][4]["card"], d.playerData.MissionRewardCardInfo.id);
    // The total after both the claim and the collect, starting from zero coins.
    EXPECT_EQ(DataManager::GetCoins(), 30);
}

}  // namespace
}  // namespace cr
