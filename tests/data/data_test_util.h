/*
 * Each simulated start of the game takes a fresh context: Boot points its resources at the
 * fixture's folder and installs a new wrapper around the test's own store, then Data() loads the
 * manager from both. Boot has to come before the first Data(), and so does a Write meant to change
 * what gets loaded. Saved values carry over between starts because they sit in the test's store,
 * while the wrapper's fault and counter start afresh.
 */
#pragma once
// A small set of tables in a temp folder and a preference store that outlives a context, so a test
// can start the game several times on the same save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/data_manager.h"
#include "data/save_key.h"
#include "platform/core/core.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"

namespace crtest {

namespace fs = std::filesystem;

// Forwards to a store the test owns; while `fault` holds a reason, every group write fails with it.
class SharedPrefs final : public eng::PrefsStore {
public:
    explicit SharedPrefs(eng::PrefsStore& s) : s_(s) {}
    void SetInt(const std::string& k, int v) override { s_.SetInt(k, v); }
    int GetInt(const std::string& k, int def = 0) override { return s_.GetInt(k, def); }
    void SetFloat(const std::string& k, float v) override { s_.SetFloat(k, v); }
    float GetFloat(const std::string& k, float def = 0) override { return s_.GetFloat(k, def); }
    void SetString(const std::string& k, const std::string& v) override { s_.SetString(k, v); }
    std::string GetString(const std::string& k, const std::string& def = "") override {
        return s_.GetString(k, def);
    }
    bool HasKey(const std::string& k) override { return s_.HasKey(k); }
    void DeleteKey(const std::string& k) override { s_.DeleteKey(k); }
    void DeleteAll() override { s_.DeleteAll(); }
    void Save() override { s_.Save(); }
    std::vector<Entry> All() override { return s_.All(); }
    std::optional<Entry> GetEntry(const std::string& k) override { return s_.GetEntry(k); }
    bool SetStrings(const Texts& texts, std::string* error) override {
        // Counted before the fault check, so a refused write counts too.
        ++groupWrites;
        if (fault.empty()) return s_.SetStrings(texts, error);
        // A refused group never reaches the store, so the earlier values stay; callers may pass a
        // null error.
        if (error) *error = fault;
        return false;
    }

    // Stays in force until the test empties it; single-key setters ignore it.
    std::string fault;
    int groupWrites = 0;

private:
    // Not owned: the store must outlive each wrapper made around it.
    eng::PrefsStore& s_;
};

// Each id is the level times 100 plus a position, so 402 is the second level-4 card. Some rows
// leave out card, sign, material or kgShow, so loading also meets absent fields.
inline const char* kCardList = R"({"list":[
  {"name":"N","cards":[
    {"name":"Slime","card":"CardFace/101","sign":"CardSign/Lv1","material":"CardMat/Lv1","lv":1,"id":101,"price":10,"hp":30,"atk":5,"def":1},
    {"name":"Bat","card":"CardFace/102","sign":"CardSign/Lv1","material":"CardMat/Lv1","lv":1,"id":102,"price":12,"hp":28,"atk":7,"def":0},
    {"name":"Imp","card":"CardFace/103","sign":"CardSign/Lv1","material":"CardMat/Lv1","lv":1,"id":103,"price":15,"hp":35,"atk":6,"def":2,"kgShow":true}]},
  {"name":"R","cards":[{"name":"Wolf","lv":2,"id":201,"price":30,"hp":60,"atk":12,"def":4}]},
  {"name":"SR","cards":[{"name":"Golem","lv":3,"id":301,"price":60,"hp":120,"atk":20,"def":10}]},
  {"name":"SSR","cards":[
    {"name":"Dragon","card":"CardFace/401","sign":"CardSign/Lv4","material":"CardMat/Lv4","lv":4,"id":401,"price":120,"hp":200,"atk":40,"def":15},
    {"name":"Phoenix","card":"CardFace/402","lv":4,"id":402,"price":130,"hp":180,"atk":45,"def":12,"kgShow":true}]},
  {"name":"UR","cards":[{"name":"Titan","lv":5,"id":501,"price":300,"hp":500,"atk":80,"def":30}]}]})";

inline const char* kMissionList = R"({"list":[
  {"name":"CollectMoney","title":"Rich","describe":"Collect money","targetNum":100},
  {"name":"TouchObstacles","title":"Clumsy","describe":"Hit obstacles","targetNum":3},
  {"name":"CollectCards","title":"Collector","describe":"Collect cards","targetNum":2},
  {"name":"ObtainingKeys","title":"Keys","describe":"Pick up keys","targetNum":5},
  {"name":"WinningLevel","title":"Winner","describe":"Win levels","targetNum":2},
  {"name":"ObtainCoins","title":"Coins","describe":"Earn coins","targetNum":200}]})";

inline const char* kCharacterList = R"({"list":[
  {"name":"Default","attackBuff":0,"lockType":0,"cost":0,"lockState":false},
  {"name":"Knight","attackBuff":5,"lockType":2,"cost":100,"lockState":true},
  {"name":"Wizard","attackBuff":8,"lockType":3,"cost":0,"lockState":true},
  {"name":"Ninja","attackBuff":12,"lockType":3,"cost":0,"lockState":true}]})";

// Writes the fixture tables under a fresh folder; one per test.
struct FixtureAssets {
    fs::path root;
    FixtureAssets() {
        // Null when no test is running, so build the fixture inside a test or its fixture class,
        // never as a global.
        auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Parameterised names contain slashes, which would nest folders: "P/Suite.Case/0" becomes
        // "P_Suite.Case_0".
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps parallel runs apart, the test name keeps tests of one process
        // apart.
        root = fs::temp_directory_path() / ("cardrunner-data-" + std::to_string(getpid()) + "-" + name);
        // Clears what a crashed run with the same process id may have left; a missing folder is no
        // error.
        fs::remove_all(root);
        Write("Config/CardList", kCardList);
        Write("Config/MissionList", kMissionList);
        Write("Config/CharacterList", kCharacterList);
        Write("Config/BossMonsterList",
              R"({"list":[{"idx":7,"value":1},{"idx":8,"value":2},{"idx":9,"value":3}]})");
        Write(
            "Config/MonsterList",
            R"({"list":[{"idx":7,"name":"Orc","CNname":"兽人","value":50,"onLock":true,"normalMat":"Orc_N"}]})");
        Write("Config/CardFrameList", R"({"list":[{"name":"Level0","onLock":false,"lockType":0,"cost":0},
                                                  {"name":"Gold","onLock":true,"lockType":2,"cost":300}]})");
        Write("Config/BadgeList", R"({"list":[{"name":"First","onLock":true}]})");
        Write("Config/MonsterSkinList",
              R"({"list":[{"idx":1,"skinPart":["Hat","Cape"],"chestAni":"Dance","onLock":true}]})");
        Write("Config/Arc/DecorLeftLvAndPrice",
              R"({"list":[{"lv":0,"price":20,"itemName":"Tree"},{"lv":1,"price":40,"itemName":"Bench"}]})");
    }
    ~FixtureAssets() {
        // The error_code overload keeps a failed clean-up from throwing out of the destructor,
        // which would end the whole test program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Takes the path without its extension and replaces an existing table: "Config/CardList" lands
    // in root/Config/CardList.json.
    void Write(const std::string& path, const std::string& text) const {
        fs::path file = root / (path + ".json");
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is flushed before
        // the next read.
        std::ofstream(file, std::ios::binary) << text;
    }
};

// The data manager, loaded on first use the way the start-up routine loads it.
inline cr::DataManager& Data() {
    // An existing manager is returned as it is, so tables rewritten after the first call are not
    // read here.
    auto* d = cr::DataManager::TryInstance();
    return d ? *d : cr::DataManager::Load();
}

// Points a fresh context at the fixture tables and the test's store.
inline SharedPrefs& Boot(eng::Context& ctx, const FixtureAssets& assets, eng::PrefsStore& disk) {
    ctx.log().SetEcho(false);
    ctx.Service<eng::Resources>().SetRoot(assets.root);
    auto prefs = std::make_unique<SharedPrefs>(disk);
    // Taken before the move empties the pointer; the reference is good only while this store stays
    // installed.
    SharedPrefs& installed = *prefs;
    eng::PlayerPrefs::Install(std::move(prefs));
    return installed;
}

}  // namespace crtest
