/*
 * Checks preference stores from outside: what is set must come back exactly, and a file must
 * survive kills, locks and a full disk. The PrefsStoreTest cases run once on a memory store and
 * once on a SQLite one, where Reopen proves that values reached the file. The SqlitePrefs tests
 * add forked children that are killed or limited, and second connections that hold locks. A file
 * admits one store at a time, so a test must drop its store, and reap a child that owned one,
 * before opening the file again. The last test reaches the stores through PlayerPrefs and its
 * context.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/prefs/prefs.h"

using namespace eng;
namespace fs = std::filesystem;
using Type = PrefsStore::Entry::Type;

namespace {

// A fresh folder per test, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // A parameterised test has slashes in its suite and test names; left in, they would turn
        // the one folder name into nested folders.
        for (char& c : name)
            if (c == '/') c = '_';
        path = fs::temp_directory_path() / ("cardrunner-prefs-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // The error code overload keeps a failed removal from throwing out of a destructor. Forked
    // children inherit this object too, but they end by _exit or a signal, which run no
    // destructors, so a child does not delete the folder its parent still uses.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Records a failure with the store's error text and still returns null, so a caller may need its
// own ASSERT before using the pointer. The caller owns the store; dropping the pointer closes the
// file.
std::unique_ptr<SqlitePrefs> MustOpen(const fs::path& file) {
    std::string error;
    auto store = SqlitePrefs::Open(file.string(), &error);
    EXPECT_TRUE(store) << error;
    return store;
}

// Compares the bytes because == would call -0.0f and 0.0f equal, and a store that lost the sign
// would pass. A NaN with another bit pattern would differ here, so NaN is checked with isnan
// instead.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every store must behave alike; the SQLite one is also reopened to show what reached the file.
struct StoreKind {
    const char* name;
    bool onDisk;
};

class PrefsStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        ctx.log().SetEcho(false);
        Reopen();
    }
    // The folders below the file do not exist yet: opening creates them.
    fs::path File() const { return dir.path / "data" / "cardrunner" / "prefs.db"; }
    // Closes and reopens a file store (without Save); keeps a memory store.
    void Reopen() {
        // A memory store has nothing to load from, so replacing it would lose the values; after
        // the first call this does nothing for it.
        if (!GetParam().onDisk) {
            if (!store) store = std::make_unique<MemoryPrefs>();
            return;
        }
        // The old store must close first. Assigning straight from MustOpen would open the new one
        // while the old still held the file, and Open refuses a second store.
        store.reset();
        store = MustOpen(File());
        ASSERT_TRUE(store);
    }
    // Members are destroyed from the last to the first: the store closes its file, then the
    // context goes, and the folder is removed at the end.
    TempDir dir;
    Context ctx;
    std::unique_ptr<PrefsStore> store;
};

INSTANTIATE_TEST_SUITE_P(Stores, PrefsStoreTest,
                         testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefsStoreTest, ValuesRoundTripExactlyAndAreListedAsText) {
    const std::vector<int> ints = {INT_MIN, -1, 0, INT_MAX};
    const std::vector<float> floats = {0.1f, -0.0f, 1e-45f, FLT_MAX, INFINITY, -INFINITY};
    // The length 10 is given because construction from the literal alone would stop at the nul and
    // keep three characters. The other texts try quotes, several bytes per character, no text at
    // all and a large one.
    const std::vector<std::string> texts = {"",
                                            "plain",
                                            "它说：\"你好\"，'再见'",
                                            std::string("nul\0inside", 10),
                                            std::string(200000, 'x'),
                                            "\xF0\x9F\x83\x8F"};
    for (size_t i = 0; i < ints.size(); ++i) store->SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < texts.size(); ++i) store->SetString("s" + std::to_string(i), texts[i]);
    store->SetFloat("nan", NAN);

    // For the SQLite store the second pass reads through one opened anew. The defaults 42 and ?
    // are not among the values, so a lost key cannot pass.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as written" : "after reopening");
        for (size_t i = 0; i < ints.size(); ++i)
            EXPECT_EQ(store->GetInt("i" + std::to_string(i), 42), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i)
            EXPECT_TRUE(SameBits(store->GetFloat("f" + std::to_string(i), 42), floats[i])) << floats[i];
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(store->GetString("s" + std::to_string(i), "?"), texts[i]);
        EXPECT_TRUE(std::isnan(store->GetFloat("nan", 42)));
        Reopen();
    }

    store->DeleteAll();
    // Written out of order to show that All sorts by the bytes of the key, with A before a. Floats
    // are listed in the shortest text that reads back as the same value, so 0.1 and not
    // 0.100000001.
    store->SetString("c", "text");
    store->SetFloat("b", 0.1f);
    store->SetInt("a", -3);
    store->SetFloat("A", 1e-45f);
    std::vector<PrefsStore::Entry> expected = {{"A", Type::Float, "1e-45"},
                                               {"a", Type::Int, "-3"},
                                               {"b", Type::Float, "0.1"},
                                               {"c", Type::String, "text"}};
    EXPECT_EQ(store->All(), expected);
}

TEST_P(PrefsStoreTest, OtherTypeAnswersDefaultSilentlyAndSettingReplacesType) {
    // Each round after the first writes the same key over the type left by the round before. With
    // Int stored, GetInt gives 5 while GetFloat gives -1 and GetString def; the single row in All
    // shows the old type was replaced, not kept beside the new.
    for (Type stored : {Type::Int, Type::Float, Type::String}) {
        SCOPED_TRACE(static_cast<int>(stored));
        switch (stored) {
            case Type::Int:
                store->SetInt("k", 5);
                break;
            case Type::Float:
                store->SetFloat("k", 5.5f);
                break;
            case Type::String:
                store->SetString("k", "five");
                break;
        }
        EXPECT_EQ(store->GetInt("k", -1), stored == Type::Int ? 5 : -1);
        EXPECT_EQ(store->GetFloat("k", -1.f), stored == Type::Float ? 5.5f : -1.f);
        EXPECT_EQ(store->GetString("k", "def"), stored == Type::String ? "five" : "def");
        auto all = store->All();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].type, stored);
        // The row as stored, whatever its type: what a backup of a damaged record must hold.
        EXPECT_EQ(store->GetEntry("k"), all[0]);
    }
    EXPECT_EQ(store->GetEntry("missing"), std::nullopt);
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("missing", "d"), "d");
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_TRUE(ctx.log().lines().empty());
}

TEST_P(PrefsStoreTest, SetStringsWritesEveryTextAndReplacesOtherTypes) {
    store->SetInt("a", 1);
    std::string error;
    ASSERT_TRUE(store->SetStrings({{"a", "one"}, {"b", "two"}, {"", "empty key"}}, &error)) << error;
    ASSERT_TRUE(store->SetStrings({}, &error)) << error;
    Reopen();
    EXPECT_EQ(store->All(),
              (std::vector<PrefsStore::Entry>{
                  {"", Type::String, "empty key"}, {"a", Type::String, "one"}, {"b", Type::String, "two"}}));
}

TEST_P(PrefsStoreTest, HasDeleteAndDeleteAllReachTheFile) {
    store->SetInt("a", 1);
    store->SetFloat("b", 2);
    store->SetString("c", "3");
    store->DeleteKey("b");
    store->DeleteKey("never set");
    Reopen();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("c"));
    EXPECT_EQ(store->GetFloat("b", 9), 9);
    store->DeleteAll();
    Reopen();
    EXPECT_TRUE(store->All().empty());
    EXPECT_FALSE(store->HasKey("a"));
    store->SetInt("a", 4);  // the store still works after a full wipe
    Reopen();
    EXPECT_EQ(store->GetInt("a"), 4);
}

TEST_P(PrefsStoreTest, HostileKeysAndTextsAreKeptAsData) {
    const std::vector<std::string> keys = {"'",
                                           "\"",
                                           "'; DROP TABLE prefs; --",
                                           "a') OR 1=1; --",
                                           "%",
                                           "_",
                                           "?1",
                                           "",
                                           std::string("k\0x", 3),
                                           "k",
                                           "玩家数据",
                                           "key with spaces\nand a newline"};
    for (size_t i = 0; i < keys.size(); ++i)
        store->SetString(keys[i], "'); DELETE FROM prefs; -- 值" + std::to_string(i));
    Reopen();
    std::vector<PrefsStore::Entry> expected;
    for (size_t i = 0; i < keys.size(); ++i)
        expected.push_back({keys[i], Type::String, "'); DELETE FROM prefs; -- 值" + std::to_string(i)});
    // std::string compares chars as unsigned, so the Chinese key, whose bytes are above 127, sorts
    // after the ASCII ones, and the empty key comes first.
    std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.key < b.key; });
    EXPECT_EQ(store->All(), expected);
    store->DeleteKey("k");  // must not touch "k\0x"
    EXPECT_TRUE(store->HasKey(std::string("k\0x", 3)));
    EXPECT_FALSE(store->HasKey("k"));
}

TEST(SqlitePrefs, KilledWriterLeavesEveryKeyAtItsOldOrNewValue) {
    TempDir dir;
    fs::path file = dir.path / "prefs.db";
    int committed = 0;  // highest value the writer reported as returned from its sets
    for (int reportsBeforeKill : {1, 17, 60}) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            std::string error;
            auto writer = SqlitePrefs::Open(file.string(), &error);
            if (!writer) _exit(2);
            // "b" always follows "a": after a kill b is a's value or the one before.
            for (int i = writer->GetInt("a") + 1;; ++i) {
                writer->SetInt("a", i);
                writer->SetString("b", "value " + std::to_string(i));
                // Sent only after both sets have returned, so the parent counts a number only once
                // its writes are done. An int is far below the pipe's atomic size, so a kill
                // leaves no half number.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
            }
        }
        // The parent's own copy of the write end must go, or read would wait for ever instead of
        // returning 0 once the child is dead.
        close(fds[1]);
        int v = 0, reports = 0;
        while (reports < reportsBeforeKill && read(fds[0], &v, sizeof v) == sizeof v)
            committed = v, ++reports;
        // The writer can report more between the last read and the kill; draining the pipe
        // afterwards finds the highest number it really reported.
        kill(pid, SIGKILL);
        while (read(fds[0], &v, sizeof v) == sizeof v) committed = v;
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, status " << status;

        auto store = MustOpen(file);
        ASSERT_TRUE(store);
        int a = store->GetInt("a", -1);
        std::string b = store->GetString("b");
        // The writer may die after setting a and before reporting it. With 17 reported, a is 17 or
        // 18; a = 18 goes with b as value 18 or, if the kill came between the two sets, value 17.
        EXPECT_GE(a, committed);
        EXPECT_LE(a, committed + 1);
        EXPECT_TRUE(b == "value " + std::to_string(a) || b == "value " + std::to_string(a - 1))
            << a << " / " << b;
    }
}

// A child process that owns a store on `file` until it is killed.
struct StoreOwner {
    pid_t pid = -1;
    // Returns once the child has reported over the pipe whether its Open worked, so the file is
    // already held when the test goes on.
    explicit StoreOwner(const fs::path& file) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            std::string error;
            auto store = SqlitePrefs::Open(file.string(), &error);
            char ok = store ? 1 : 0;
            if (write(fds[1], &ok, 1) != 1) _exit(3);
            // The child holds the store open here until the signal, and so does not run on into
            // the rest of the test that fork copied.
            for (;;) pause();
        }
        // With this end closed, a child that dies before answering gives a read of 0 bytes and a
        // failed check, not a hang.
        close(fds[1]);
        char ok = 0;
        EXPECT_EQ(read(fds[0], &ok, 1), 1);
        EXPECT_EQ(ok, 1);
        close(fds[0]);
    }
    void Kill() {
        // kill with -1 would signal every process this user may signal, and with 0 the whole
        // process group. The check also lets Kill run twice, by hand and from the destructor.
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~StoreOwner() { Kill(); }
};

TEST(SqlitePrefs, OneStorePerFileUntilItsOwnerEndsHoweverItEnds) {
    TempDir dir;
    fs::path file = dir.path / "prefs.db";
    {
        auto first = MustOpen(file);
        std::string error;
        EXPECT_EQ(SqlitePrefs::Open(file.string(), &error), nullptr) << "a second store in this process";
        EXPECT_NE(error.find("is in use by another running game (process " + std::to_string(getpid()) + ")"),
                  std::string::npos)
            << error;
    }
    MustOpen(file).reset();  // closing the store releases the file

    StoreOwner other(file);
    std::string error;
    EXPECT_EQ(SqlitePrefs::Open(file.string(), &error), nullptr);
    EXPECT_NE(error.find("is in use by another running game (process " + std::to_string(other.pid) + ")"),
              std::string::npos)
        << error;
    other.Kill();  // a killed owner leaves no stale lock
    EXPECT_TRUE(MustOpen(file));
}

TEST(SqlitePrefs, KilledGroupWriterLeavesAllTextsOfAGroupOldOrAllNew) {
    TempDir dir;
    fs::path file = dir.path / "prefs.db";
    std::mt19937 rng(20261223);
    for (int round = 0; round < 8; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::string error;
            auto writer = SqlitePrefs::Open(file.string(), &error);
            if (!writer) _exit(2);
            // Texts large enough that a commit spans many pages and the kill lands inside some.
            for (int i = 0;; ++i) {
                // The number at the front tells groups apart even when their fill repeats, every 7
                // writes. For i = 8 the fill is 20000 + 1 * 3000 = 23000 characters.
                std::string v = std::to_string(i) + std::string(20000 + i % 7 * 3000, 'x');
                if (!writer->SetStrings({{"PlayerData", v}, {"ArcData", v}, {"CardDataList", v}}, &error))
                    _exit(4);
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(2000, 60000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, status " << status;
        auto store = MustOpen(file);
        ASSERT_TRUE(store);
        // If the kill came before the first commit, all three keys are missing and read as empty,
        // which also counts as all old.
        std::string a = store->GetString("PlayerData");
        EXPECT_EQ(store->GetString("ArcData"), a) << "round " << round;
        EXPECT_EQ(store->GetString("CardDataList"), a) << "round " << round;
    }
}

// Holds a write lock on a database from another connection.
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
Connection LockDatabase(const fs::path& file) {
    // Opening and closing a store first creates the file and the prefs table that the INSERT
    // needs.
    MustOpen(file).reset();
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // Closing a connection rolls back its open transaction, so the x row does not stay and the
    // lock ends with the holder.
    Connection c(db, sqlite3_close);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('x', 'int', 1);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    return c;
}

TEST(SqlitePrefs, UnusableFilesAreReportedAndLeftUntouched) {
    struct Case {
        const char* name;
        std::function<Connection(const fs::path& file)> prepare;
        const char* reason;
    };
    auto none = [] { return Connection(nullptr, sqlite3_close); };
    const std::vector<Case> cases = {
        {"text file",
         [&](const fs::path& f) {
             std::string text;
             for (int i = 0; i < 200; ++i)
                 text += "this is the player's diary, line " + std::to_string(i) + "\n";
             fs::create_directories(f.parent_path());
             WriteBytes(f, text);
             return none();
         },
         "is not a preference database"},
        {"damaged database",
         [&](const fs::path& f) {
             {
                 auto s = MustOpen(f);
                 for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             std::string bytes = ReadBytes(f);
             EXPECT_GT(bytes.size(), 3 * 4096u);
             // Overwrites bytes 8192 to 12287 and leaves the header at the front intact, so the
             // file still looks like a database. The 400 rows of 100 characters make it at least
             // 40000 bytes long, well past that range.
             std::memset(bytes.data() + 2 * 4096, 0x5A, 4096);
             WriteBytes(f, bytes);
             return none();
         },
         "is damaged"},
        {"locked by another program", LockDatabase, "is locked"},
        {"folder in the way",
         [&](const fs::path& f) {
             fs::create_directories(f);
             return none();
         },
         "is a folder"},
        {"file in the way of the folder",
         [&](const fs::path& f) {
             WriteBytes(f.parent_path(), "not a folder");
             return none();
         },
         "cannot get its folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::path file = dir.path / "save" / "prefs.db";
        Connection holder = c.prepare(file);
        // Where there is no regular file at the path, its parent is watched: in the last case that
        // is the plain file in the way. In the folder case both are folders, so there are no bytes
        // to compare.
        fs::path watched = fs::is_regular_file(file) ? file : file.parent_path();
        std::string before = fs::is_regular_file(watched) ? ReadBytes(watched) : "";

        std::string error;
        EXPECT_EQ(SqlitePrefs::Open(file.string(), &error), nullptr);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        if (fs::is_regular_file(watched)) {
            EXPECT_EQ(ReadBytes(watched), before);
        }
    }
}

TEST(SqlitePrefs, AGroupThatCannotBeWrittenFailsAtOnceAndChangesNothing) {
    TempDir dir;
    fs::path file = dir.path / "prefs.db";
    Context ctx;
    ctx.log().SetEcho(false);
    auto store = MustOpen(file);
    std::string error;
    ASSERT_TRUE(store->SetStrings({{"a", "old"}, {"b", "old"}}, &error));
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        Connection other(db, sqlite3_close);
        ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_FALSE(store->SetStrings({{"a", "new"}, {"b", "new"}}, &error));
        EXPECT_NE(error.find("is locked by another program"), std::string::npos) << error;
        EXPECT_TRUE(ctx.log().lines().empty()) << "the caller reports the failure once";
    }
    EXPECT_EQ(store->GetString("a"), "old");
    EXPECT_EQ(store->GetString("b"), "old");
    EXPECT_TRUE(store->SetStrings({{"a", "new"}, {"b", "new"}}, &error)) << error;
}

// Holds the write lock of a database from another connection until the holder is dropped.
Connection HoldWriteLock(const fs::path& file) {
    // Unlike LockDatabase this opens no store, since the calling test still has its own open on
    // the file and a second would be refused.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    Connection c(db, sqlite3_close);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    return c;
}

// Writes the database refuses are held and reach it with the next write; a store that closes with some
// still held keeps them in the recovery file beside the database, and the next Open puts them in, says
// so and removes the file.
TEST(SqlitePrefs, WritesTheDatabaseRefusesAreHeldUntilTheNextWriteOrTheNextStart) {
    TempDir dir;
    fs::path file = dir.path / "prefs.db", recovery = dir.path / "prefs.db.recovery";
    Context ctx;
    ctx.log().SetEcho(false);
    auto store = MustOpen(file);
    store->SetInt("flag", 1);
    store->SetString("gone", "x");
    std::string error;
    {
        Connection other = HoldWriteLock(file);
        store->SetInt("flag", 0);
        store->DeleteKey("gone");
        EXPECT_FALSE(store->SetStrings({{"PlayerData", "v1"}}, &error));
        EXPECT_TRUE(store->holdsWrites());
        EXPECT_EQ(store->GetInt("flag"), 1) << "reads answer what the database holds";
        EXPECT_EQ(ctx.log().lines().size(), 1u) << "one line for a run of refusals";
    }
    // The lock is gone, so this write gets through and takes the held ones along: flag becomes 0,
    // gone is deleted and PlayerData arrives.
    store->SetInt("next", 5);
    EXPECT_FALSE(store->holdsWrites());
    EXPECT_EQ(store->GetInt("flag"), 0);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetString("PlayerData"), "v1");
    {
        Connection other = HoldWriteLock(file);
        EXPECT_FALSE(store->SetStrings({{"PlayerData", "v2"}}, &error));
        store->SetFloat("volume", 0.25f);
        store.reset();  // closed with writes held: they go to the recovery file
        EXPECT_TRUE(fs::exists(recovery));
    }
    store = MustOpen(file);
    EXPECT_EQ(store->GetString("PlayerData"), "v2");
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->recoveryNote().rfind("Restored PlayerData, volume from " + recovery.string(), 0), 0u)
        << store->recoveryNote();
    EXPECT_FALSE(fs::exists(recovery));
    store.reset();
    EXPECT_EQ(MustOpen(file)->recoveryNote(), "") << "put in once";
}

// Two ends that each kept writes: key by key the later write wins. A file that is not a recovery file is
// moved aside, not put in and not lost.
TEST(SqlitePrefs, TheRecoveryFileKeepsTheNewestWriteOfEachKeyAndAnUnreadableOneIsSetAside) {
    TempDir dir;
    fs::path file = dir.path / "prefs.db";
    const std::string recovery = PrefsRecovery::PathFor(file.string());
    std::string error;
    ASSERT_TRUE(PrefsRecovery::Keep(
        recovery, {{"a", {Type::String, "newer", false, 20}}, {"b", {Type::Int, "1"}}}, &error))
        << error;
    // The second Keep adds to the file rather than replacing it. For a, 20 beats 10 although it
    // was kept first, so the number decides and not the order of the calls; b stays, and c joins
    // as a deletion.
    ASSERT_TRUE(PrefsRecovery::Keep(
        recovery, {{"a", {Type::String, "older", false, 10}}, {"c", {Type::String, "", true, 30}}}, &error));
    PrefsRecovery::Rows rows;
    ASSERT_TRUE(PrefsRecovery::Read(recovery, rows, &error));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows["a"].value, "newer");
    EXPECT_TRUE(rows["c"].erase);
    {
        Context ctx;
        ctx.log().SetEcho(false);
        auto store = MustOpen(file);
        EXPECT_EQ(store->GetString("a"), "newer");
        EXPECT_EQ(store->GetInt("b"), 1);
    }
    // This is valid JSON, but its row has a number for a key, so the content and not the syntax
    // gets it refused.
    WriteBytes(recovery, "{\"rows\": [{\"key\": 5}]}");
    auto store = MustOpen(file);
    EXPECT_NE(store->recoveryNote().find("holds a row that is not a write; moved it to " + recovery + ".bad"),
              std::string::npos)
        << store->recoveryNote();
    EXPECT_EQ(ReadBytes(recovery + ".bad"), "{\"rows\": [{\"key\": 5}]}");
    EXPECT_EQ(store->GetString("a"), "newer");
}

TEST(SqlitePrefs, AFullDiskFailsTheGroupAndKeepsTheOldTexts) {
    TempDir dir;
    fs::path file = dir.path / "prefs.db";
    MustOpen(file)->SetString("a", "old");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // No file may grow past 64 KiB: as a full disk does, the write fails instead of killing us.
        signal(SIGXFSZ, SIG_IGN);
        // Set in a child because a lowered hard limit cannot be raised again without privileges;
        // the parent keeps its own and can check the file afterwards. The 400000 characters below
        // are far over the 65536 bytes allowed.
        rlimit limit{64 * 1024, 64 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(5);
        Context child;
        child.log().SetEcho(false);
        std::string error;
        auto store = SqlitePrefs::Open(file.string(), &error);
        if (!store) _exit(2);
        bool ok = store->SetStrings({{"a", std::string(400000, 'n')}, {"b", "new"}}, &error);
        if (ok) _exit(3);
        if (error.find("has no room left") == std::string::npos &&
            error.find("cannot be used") == std::string::npos)
            _exit(4);
        // Exit code 0 means the failed group left the old text and no b. The other codes name the
        // step that went wrong, such as 3 for a group that was accepted.
        _exit(store->GetString("a") == "old" && !store->HasKey("b") ? 0 : 6);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto store = MustOpen(file);
    EXPECT_EQ(store->GetString("a"), "old");
    EXPECT_FALSE(store->HasKey("b"));
}

TEST(SqlitePrefs, AnEmptyFileOpensAsAnEmptyStoreAndSaysSo) {
    TempDir dir;
    fs::path file = dir.path / "prefs.db";
    WriteBytes(file, "");
    {
        auto store = MustOpen(file);
        EXPECT_TRUE(store->wasEmpty());
        EXPECT_TRUE(store->All().empty());
        store->SetInt("a", 1);
    }
    auto store = MustOpen(file);
    EXPECT_FALSE(store->wasEmpty());
    EXPECT_EQ(store->GetInt("a"), 1);
    store.reset();
    fs::remove(file);
    EXPECT_FALSE(MustOpen(file)->wasEmpty()) << "a missing file is a new player, not an empty save";
}

TEST(SqlitePrefs, ReadOnlyFileIsReported) {
    TempDir dir;
    fs::path file = dir.path / "prefs.db";
    MustOpen(file)->SetInt("kept", 1);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // True only when Open refuses and gives the read-only reason, so a refusal for another cause
    // fails the test.
    auto openFails = [&] {
        std::string error;
        return SqlitePrefs::Open(file.string(), &error) == nullptr &&
               error.find("is read-only") != std::string::npos;
    };
    if (geteuid() != 0) {
        EXPECT_TRUE(openFails());
    } else {
        // Root ignores file permissions: try as an unprivileged user.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The group goes first: once the user id is dropped, the process may no longer change
            // its group.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            _exit(openFails() ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(MustOpen(file)->GetInt("kept"), 1);
}

TEST(PlayerPrefs, ReachesTheContextsStoreAndNothingLeaksBetweenContexts) {
    TempDir dir;
    {
        Context ctx;
        PlayerPrefs::SetInt("GuideIndex", 3);
        // A new context starts on a memory store, so these values reach no file until a file store
        // is installed.
        EXPECT_NE(dynamic_cast<MemoryPrefs*>(&PlayerPrefs::Store()), nullptr);
        EXPECT_EQ(PlayerPrefs::GetInt("GuideIndex"), 3);
    }
    Context ctx;
    EXPECT_FALSE(PlayerPrefs::HasKey("GuideIndex"));
    auto file = dir.path / "prefs.db";
    PlayerPrefs::Install(MustOpen(file));
    PlayerPrefs::SetString("lang", "zh");
    PlayerPrefs::SetFloat("volume", 0.5f);
    // After this PlayerPrefs no longer sees lang, and the file is free, so it can be opened again
    // below to show that both values were written without an explicit save.
    PlayerPrefs::Install(nullptr);  // closes the file store
    EXPECT_FALSE(PlayerPrefs::HasKey("lang"));
    auto reopened = MustOpen(file);
    EXPECT_EQ(reopened->GetString("lang"), "zh");
    EXPECT_EQ(reopened->GetFloat("volume"), 0.5f);
}

}  // namespace
