#include "platform/prefs/sqlite_prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/context.h"
#include "platform/prefs/sqlite_calls.h"

namespace eng {

using namespace sqlite;

namespace {

// Long enough to ride out another program's short write, short enough that a held lock is reported
// within a few frames instead of freezing the game.
constexpr int kBusyTimeoutMs = 100;

// Rows written by hand with an unknown type read as texts.
PrefsStore::Entry::Type TypeFromName(const unsigned char* name) {
    std::string_view n = name ? reinterpret_cast<const char*>(name) : "";
    if (n == "int") return PrefsStore::Entry::Type::Int;
    if (n == "float") return PrefsStore::Entry::Type::Float;
    return PrefsStore::Entry::Type::String;
}

// Takes the store's own lock: a descriptor holding an exclusive flock, or -1 with the reason.
int TakeLock(const std::string& lockFile, std::string& why) {
    // Not truncated here, because the file may hold the id of a running owner. O_CLOEXEC keeps
    // programs started by the game from inheriting the descriptor and with it the lock.
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        int err = errno;
        why = err == EACCES || err == EROFS ? "is read-only" : "cannot be locked";
        why += " (its lock file " + lockFile + ": " + std::strerror(err) + ")";
        return -1;
    }
    // LOCK_NB makes a second start fail at once instead of waiting for the first to end.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before pread and close, which may overwrite errno.
        int err = errno;
        char pid[32] = {};
        // One byte less than the buffer; the count returned bounds the text, and an empty lock
        // file simply leaves the id out of the message.
        ssize_t n = pread(fd, pid, sizeof pid - 1, 0);
        close(fd);
        if (err != EWOULDBLOCK) {
            why = "cannot be locked (" + std::string(std::strerror(err)) + ")";
            return -1;
        }
        why = "is in use by another running game";
        if (n > 0) why += " (process " + std::string(pid, static_cast<size_t>(n)) + ")";
        return -1;
    }
    // The holder's process id, for the message a second start prints.
    std::string self = std::to_string(getpid());
    // Emptied first, or a shorter id would keep the tail of a longer one: 987 written over 12345
    // would read 98745.
    if (ftruncate(fd, 0) != 0 || pwrite(fd, self.data(), self.size(), 0) < 0) {
        // Only the message of a second start would lack the id.
    }
    // The lock lasts as long as this descriptor is open, so the caller has to keep it.
    return fd;
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::string& file, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = file + " " + why;
        return std::unique_ptr<SqlitePrefs>();
    };
    namespace fs = std::filesystem;
    if (file.empty()) return fail("is not a file name");
    fs::path path(file);
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) return fail("cannot get its folder (" + ec.message() + ")");
    }
    if (fs::is_directory(path, ec)) return fail("is a folder, not a file");
    std::string lockWhy;
    int lockFd = TakeLock(file + ".lock", lockWhy);
    if (lockFd < 0) return fail(lockWhy);
    bool wasEmpty = fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec;

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owns the handle and the lock from here on, even when opening failed.
    std::unique_ptr<SqlitePrefs> store(new SqlitePrefs(file, db, lockFd));
    store->wasEmpty_ = wasEmpty;
    if (rc != SQLITE_OK) return fail(DescribeFailure(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db, "main") == 1)
        return fail(DescribeFailure(SQLITE_READONLY, "no write access"));

    std::string value, message;
    // The journal mode is read from the file's header: the first statement to meet a foreign file.
    if ((rc = Exec(db, "PRAGMA journal_mode=WAL", &value, &message)) != SQLITE_OK)
        return fail(DescribeFailure(rc, message));
    if ((rc = Exec(db, "PRAGMA synchronous=FULL", nullptr, &message)) != SQLITE_OK)
        return fail(DescribeFailure(rc, message));
    value.clear();
    if ((rc = Exec(db, "PRAGMA quick_check", &value, &message)) != SQLITE_OK)
        return fail(DescribeFailure(rc, message));
    if (value != "ok") return fail(DescribeFailure(SQLITE_CORRUPT, value));
    if ((rc = Exec(db,
                   "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
                   "value NOT NULL) WITHOUT ROWID",
                   nullptr, &message)) != SQLITE_OK)
        return fail(DescribeFailure(rc, message));
    // Taking the write lock once proves now, not at the first set, that the file can be written.
    if ((rc = Exec(db, "BEGIN IMMEDIATE", nullptr, &message)) != SQLITE_OK)
        return fail(DescribeFailure(rc, message));
    if ((rc = Exec(db, "COMMIT", nullptr, &message)) != SQLITE_OK) return fail(DescribeFailure(rc, message));

    static const char* const kSql[kStatementCount] = {
        "SELECT type, value FROM prefs WHERE key = ?1",
        "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
        "SELECT 1 FROM prefs WHERE key = ?1",
        "DELETE FROM prefs WHERE key = ?1",
        "DELETE FROM prefs",
        "SELECT key, type, value FROM prefs ORDER BY key",
    };
    for (int i = 0; i < kStatementCount; ++i)
        if (sqlite3_prepare_v3(db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &store->statements_[i], nullptr) !=
            SQLITE_OK)
            return fail("has an unexpected layout (" + std::string(sqlite3_errmsg(db)) + ")");
    std::string why;
    if (!store->Restore(&why)) return fail(why);
    return store;
}

SqlitePrefs::~SqlitePrefs() {
    // A run that ended without Finish (a test, a fault) still keeps what the database did not take.
    if (!held_.empty()) LogStoreError(Finish(0));
    for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
    sqlite3_close_v2(db_);
    // Released only once the database is closed, so the next owner never meets a half-closed file.
    if (lockFd_ >= 0) close(lockFd_);
}

void SqlitePrefs::Report(const std::string& what, int rc) {
    LogStoreError("Preference store " + file_ + ": " + what + " (" + sqlite3_errmsg(db_) + ", code " +
                  std::to_string(rc) + ")");
}

void SqlitePrefs::SetInt(const std::string& key, int v) {
    Write(key, {Entry::Type::Int, std::to_string(v)});
}

void SqlitePrefs::SetFloat(const std::string& key, float v) {
    // Stored as its exact text: a REAL column would turn NaN into NULL.
    Write(key, {Entry::Type::Float, prefs::FormatFloat(v)});
}

void SqlitePrefs::SetString(const std::string& key, const std::string& v) {
    Write(key, {Entry::Type::String, v});
}

// Fetches type and value as text for any type and leaves the type check to the getters. A read
// error is logged and then looks like a missing key.
std::optional<SqlitePrefs::Stored> SqlitePrefs::Lookup(const std::string& key) {
    sqlite3_stmt* s = statements_[kGet];
    StatementUse use{s};
    BindText(s, 1, key);
    int rc = sqlite3_step(s);
    // Both columns are copied or decoded before `use` resets the statement, which invalidates
    // SQLite's column pointers.
    if (rc == SQLITE_ROW) return Stored{TypeFromName(sqlite3_column_text(s, 0)), ColumnText(s, 1)};
    if (rc != SQLITE_DONE) Report("cannot read '" + key + "'", rc);
    return std::nullopt;
}

std::optional<PrefsStore::Entry> SqlitePrefs::GetEntry(const std::string& key) {
    auto stored = Lookup(key);
    if (!stored) return std::nullopt;
    return Entry{key, stored->type, std::move(stored->value)};
}

int SqlitePrefs::GetInt(const std::string& key, int def) {
    auto stored = Lookup(key);
    if (!stored || stored->type != Entry::Type::Int) return def;
    const std::string& t = stored->value;
    int v = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    // The text must be a whole int in range: a row edited to "12abc" or "3000000000" gives the
    // default.
    return res.ec == std::errc() && res.ptr == t.data() + t.size() ? v : def;
}

float SqlitePrefs::GetFloat(const std::string& key, float def) {
    auto stored = Lookup(key);
    float v = def;
    // ParseFloat runs only once the type fits; text it cannot read in full gives the default as
    // well.
    if (!stored || stored->type != Entry::Type::Float || !prefs::ParseFloat(stored->value, v)) return def;
    return v;
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& def) {
    auto stored = Lookup(key);
    if (!stored || stored->type != Entry::Type::String) return def;
    return std::move(stored->value);
}

bool SqlitePrefs::HasKey(const std::string& key) {
    sqlite3_stmt* s = statements_[kHas];
    StatementUse use{s};
    BindText(s, 1, key);
    int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Report("cannot read '" + key + "'", rc);
    // Any row counts, whatever its type; a read error answers false after being logged.
    return rc == SQLITE_ROW;
}

// Binding beforehand and resetting afterwards are the caller's part, which is why both callers
// hold a StatementUse.
void SqlitePrefs::RunWrite(Statement which, const std::string& what) {
    sqlite3_stmt* s = statements_[which];
    if (int rc = sqlite3_step(s); rc != SQLITE_DONE) Report(what, rc);
}

void SqlitePrefs::DeleteKey(const std::string& key) {
    PrefsRecovery::Row erase;
    erase.erase = true;
    Write(key, std::move(erase));
}

void SqlitePrefs::DeleteAll() {
    held_.clear();
    StatementUse use{statements_[kDeleteAll]};
    RunWrite(kDeleteAll, "cannot delete every key");
}

std::vector<PrefsStore::Entry> SqlitePrefs::All() {
    std::vector<Entry> out;
    sqlite3_stmt* s = statements_[kAll];
    StatementUse use{s};
    int rc;
    // Rows arrive sorted by the query's ORDER BY. If reading fails midway, the error is logged and
    // the rows gathered so far are returned.
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        out.push_back({ColumnText(s, 0), TypeFromName(sqlite3_column_text(s, 1)), ColumnText(s, 2)});
    if (rc != SQLITE_DONE) Report("cannot list the keys", rc);
    return out;
}

}  // namespace eng
