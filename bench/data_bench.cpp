// Start-up loading of every table and the saved progress, and SaveAll, on tables of a shipped size.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "data/data_manager.h"
#include "data/json_io.h"
#include "platform/core/core.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"

namespace {

namespace fs = std::filesystem;
using cr::json::OrderedJson;

// Parent directories are created first because an ofstream makes a file but not its folders:
// "Config/Arc/ArcPlayerSpeed" needs Config/Arc under the root. The stream is a temporary that
// closes at the end of its statement, so the text is on disk when the function returns.
void WriteTable(const fs::path& root, const std::string& path, const OrderedJson& j) {
    fs::path file = root / (path + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << j.dump(2);
}

// Calls make with 0 to n - 1 in order, so an index can double as an entry's id, and wraps the
// serialised entries in an object under the key "list". With n = 0 the list is an empty array, not
// null.
template <class T>
OrderedJson ListOf(int n, T make) {
    OrderedJson list = OrderedJson::array();
    for (int i = 0; i < n; ++i) list.push_back(cr::json::Write(make(i)));
    return OrderedJson{{"list", list}};
}

// Tables the size of the shipped game's, written once per process.
struct Assets {
    // The process id keeps two runs at the same time out of each other's folder. As a default
    // member initialiser it is set before the constructor body uses it.
    fs::path root = fs::temp_directory_path() / ("cardrunner-data-bench-" + std::to_string(getpid()));
    Assets() {
        OrderedJson levels = OrderedJson::array();
        // Five groups of 40 cards. An id is the level times 100 plus the place in the group, so
        // level 3 holds 300 to 339 and no two levels share an id. PlayThrough builds its card ids
        // by the same rule, so change both together.
        for (int lv = 1; lv <= 5; ++lv) {
            cr::CardInfos group{"Lv" + std::to_string(lv), {}};
            for (int n = 0; n < 40; ++n) {
                int id = lv * 100 + n;
                std::string ids = std::to_string(id), lvs = std::to_string(lv);
                // The fields are filled by position, so their order must follow the struct. Card 9
                // of level 2 has id 209 and gets 10 * 2 + 9 = 29 and 30 * 2 + 9 = 69; its last
                // field is true, as for every tenth card (n = 9, 19, 29, 39).
                group.cards.push_back({"Card " + ids, "CardFace/" + ids, "CardSign/Lv" + lvs,
                                       "CardMat/Lv" + lvs, lv, id, 10 * lv + n, 30 * lv + n, 5 * lv, lv, 0,
                                       n % 10 == 9});
            }
            levels.push_back(cr::json::Write(group));
        }
        // The groups are already serialised, each with its own cards inside, so this table is
        // wrapped by hand in the same "list" shape that ListOf gives the others.
        WriteTable(root, "Config/CardList", OrderedJson{{"list", levels}});
        WriteTable(root, "Config/CharacterList", ListOf(30, [](int i) {
                       // Entry 0 differs from the rest: it is named "Default", and its number and
                       // last flag come out as 0 and false. i % 4 cycles through the lock types
                       // with values 0 to 3.
                       return cr::CharacterInfo{i ? "Hero" + std::to_string(i) : "Default", i,
                                                cr::LockType(i % 4), i * 50, i != 0};
                   }));
        WriteTable(root, "Config/MonsterList", ListOf(60, [](int i) {
                       return cr::MonsterInfo{
                           i,    "Monster" + std::to_string(i), "怪物" + std::to_string(i), i * 10,
                           true, "Mat" + std::to_string(i)};
                   }));
        WriteTable(root, "Config/BossMonsterList", ListOf(15, [](int i) {
                       return cr::BossInfo{i, i * 100};
                   }));
        WriteTable(root, "Config/MissionList", ListOf(40, [](int i) {
                       return cr::MissionInfo{"Task" + std::to_string(i), "标题", "描述", 10 + i, 0, false};
                   }));
        WriteTable(
            root, "Config/CardFrameList", ListOf(20, [](int i) {
                return cr::CardFrameInfo{"Level" + std::to_string(i), i != 0, cr::LockType(i % 4), i * 20};
            }));
        WriteTable(root, "Config/BadgeList", ListOf(20, [](int i) {
                       return cr::BadgeInfo{"Badge" + std::to_string(i), true};
                   }));
        WriteTable(root, "Config/MonsterSkinList", ListOf(30, [](int i) {
                       return cr::MonsterSkinInfo{i, {"Hat", "Cape", "Boots"}, "Dance", true};
                   }));
        // Five tables share one shape and the same numbers; entry 19, the last, holds 190 and
        // 0.95.
        for (const char* t : {"ArcPlayerCapacity", "ArcPlayerSpeed", "CardProductionSpeed",
                              "ConnectProductionSpeed", "ModeProductionSpeed"})
            WriteTable(root, std::string("Config/Arc/") + t, ListOf(20, [](int i) {
                           return cr::ArcUpdateLv{i * 10, 0.05f * static_cast<float>(i)};
                       }));
        for (const char* t :
             {"ArcCardLvAndPrice", "ArcMonsterLvAndPrice", "DecorLeftLvAndPrice", "DecorMiddleLvAndPrice"})
            WriteTable(root, std::string("Config/Arc/") + t, ListOf(20, [](int i) {
                           return cr::LAP{i, i * 25, "Item" + std::to_string(i)};
                       }));
    }
    // The error_code overload reports a failed removal through ec instead of throwing, since an
    // exception leaving a destructor would end the program.
    ~Assets() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// The first call writes the tables, so a benchmark that calls this before its loop keeps that cost
// untimed. The static is destroyed at normal exit, which removes the folder with whatever the
// benchmarks left in it.
Assets& SharedAssets() {
    static Assets assets;
    return assets;
}

// A player some way into the game: every record stored, a collection of a hundred cards.
void PlayThrough(cr::DataManager& d) {
    d.playerData.Lv = 40;
    d.playerData.coins = 1234;
    for (int i = 0; i < 100; ++i) d.SetCardCount(100 * (1 + i % 5) + i % 40, 1);
    d.SaveAll();
}

void BM_StartUpLoad(benchmark::State& state) {
    // Lives outside the block below, so the saved records outlast the context they were made in.
    eng::MemoryPrefs saved;
    {
        eng::Context ctx;
        ctx.log().SetEcho(false);
        ctx.Service<eng::Resources>().SetRoot(SharedAssets().root);
        PlayThrough(cr::DataManager::Load());
        for (auto& e : eng::PlayerPrefs::Store().All()) saved.SetString(e.key, e.value);
    }
    for (auto _ : state) {
        // A new context for each iteration, so Load starts without the previous one's state.
        // Building the context, copying the records and tearing down at the end of the body are
        // timed along with Load.
        eng::Context ctx;
        ctx.log().SetEcho(false);
        ctx.Service<eng::Resources>().SetRoot(SharedAssets().root);
        // Install takes the store over by move, so each iteration has to fill a new one from the
        // snapshot. It is in place before Load, which then finds a player with progress.
        auto prefs = std::make_unique<eng::MemoryPrefs>();
        for (auto& e : saved.All()) prefs->SetString(e.key, e.value);
        eng::PlayerPrefs::Install(std::move(prefs));
        benchmark::DoNotOptimize(&cr::DataManager::Load());
    }
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMicrosecond);

// `sqlite` 1 saves into the SQLite store (each set durable), 0 into memory (serialising only).
void BM_SaveAll(benchmark::State& state) {
    eng::Context ctx;
    ctx.log().SetEcho(false);
    ctx.Service<eng::Resources>().SetRoot(SharedAssets().root);
    fs::path db = SharedAssets().root / "prefs.db";
    // With 0 no store is installed here and the context keeps the one it starts with.
    if (state.range(0)) {
        std::string error;
        auto store = eng::SqlitePrefs::Open(db.string(), &error);
        // Without a database there is nothing to measure: the run is marked as failed with the
        // store's message, and the function returns before its loop.
        if (!store) {
            state.SkipWithError(error.c_str());
            return;
        }
        eng::PlayerPrefs::Install(std::move(store));
    }
    auto& d = cr::DataManager::Load();
    PlayThrough(d);
    for (auto _ : state) {
        // Changes the player record each time, so no two saves in a row hold the same data.
        d.playerData.coins += 1;
        d.SaveAll();
    }
    // The SQLite store is replaced before its file is deleted, not after.
    eng::PlayerPrefs::Install(nullptr);
    fs::remove(db);
}
BENCHMARK(BM_SaveAll)->ArgName("sqlite")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A save while another program holds the database's write lock: how long the frame that saves waits
// before the failure is reported (the goal: well under a second, however many records).
void BM_SaveAllBlockedByAnotherProgram(benchmark::State& state) {
    eng::Context ctx;
    ctx.log().SetEcho(false);
    ctx.Service<eng::Resources>().SetRoot(SharedAssets().root);
    fs::path db = SharedAssets().root / "blocked.db";
    std::string error;
    auto store = eng::SqlitePrefs::Open(db.string(), &error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::PlayerPrefs::Install(std::move(store));
    auto& d = cr::DataManager::Load();
    PlayThrough(d);
    // A second connection to the same file stands in for the other program. It takes its lock only
    // after PlayThrough, whose own SaveAll has to get through first.
    sqlite3* other = nullptr;
    sqlite3_open(db.c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(d.SaveAll());
    // Closing the connection rolls back its open transaction, which releases the lock before the
    // store is replaced and the file removed.
    sqlite3_close(other);
    eng::PlayerPrefs::Install(nullptr);
    fs::remove(db);
}
// The count is fixed at five because each iteration may sit through a wait; left to itself the
// library would choose the number of repeats.
BENCHMARK(BM_SaveAllBlockedByAnotherProgram)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
