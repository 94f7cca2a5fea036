#pragma once
// The preference store in an SQLite file: one table (key, type, value), each set its own committed
// transaction with full sync, so a set is durable when it returns and a kill at any moment leaves every
// key at its old or its new value; SetStrings commits a group of keys in one transaction.
//
// One store owns its file: Open takes an exclusive flock on "<file>.lock" and holds it while the store
// lives. The kernel drops the lock when the process ends in any way (a crash or SIGKILL leaves no stale
// lock), and unlike SQLite's exclusive locking mode it leaves the database readable by other programs
// (the sqlite3 shell, a backup) while the game runs.
//
// A write the database does not take (another program holds it, the disk is full) is held and goes in with
// the next write; reads answer what the database holds. What is still held when the store closes is kept
// in the recovery file beside it (PrefsRecovery), which the next Open puts into the database.
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/prefs_recovery.h"
#include "platform/prefs/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePrefs final : public PrefsStore {
public:
    // Opens (or creates, with its folder) the store. A file that is in use by another running game, is not
    // a preference database, is damaged, read-only or locked by another program answers null with the
    // reason in `error`; the file is left as it was.
    static std::unique_ptr<SqlitePrefs> Open(const std::string& file, std::string* error);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    void SetInt(const std::string& key, int v) override;
    int GetInt(const std::string& key, int def = 0) override;
    void SetFloat(const std::string& key, float v) override;
    float GetFloat(const std::string& key, float def = 0) override;
    void SetString(const std::string& key, const std::string& v) override;
    std::string GetString(const std::string& key, const std::string& def = "") override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}
    std::vector<Entry> All() override;
    std::optional<Entry> GetEntry(const std::string& key) override;
    // The texts are held when the database does not take them (false, the reason in `error`): the database
    // is left as it was and they go in with the next write.
    bool SetStrings(const Texts& texts, std::string* error) override;

    const std::string& file() const { return file_; }
    // The file existed with no bytes at all when it was opened (and now holds an empty store).
    bool wasEmpty() const { return wasEmpty_; }
    // What Open did with a recovery file it found (put it in, or moved it aside as unreadable), to tell the
    // player; empty when there was none.
    const std::string& recoveryNote() const { return recoveryNote_; }
    // Whether writes are held that the database has not taken.
    bool holdsWrites() const { return !held_.empty(); }
    // At the end of a run: writes what is held, trying again for up to `seconds` while the database
    // refuses; what it still refuses is kept in the recovery file. Answers empty when everything reached the
    // database, else what became of the held writes.
    std::string Finish(double seconds);

private:
    enum Statement { kGet, kPut, kHas, kDelete, kDeleteAll, kAll, kStatementCount };
    struct Stored {
        Entry::Type type;
        std::string value;
    };

    SqlitePrefs(std::string file, sqlite3* db, int lockFd)
        : file_(std::move(file)), db_(db), lockFd_(lockFd) {}
    // Holds one write and writes everything held, logging once for a run of failures.
    void Write(const std::string& key, PrefsRecovery::Row row);
    // Writes every held row in one transaction; on success nothing is held any more.
    bool Commit(std::string* error);
    int PutRow(const std::string& key, const PrefsRecovery::Row& row);
    // Puts a recovery file left by an earlier run into the database and removes it.
    bool Restore(std::string* error);
    // Keeps what is held in the recovery file; what became of it.
    std::string KeepHeld(const std::string& why);
    std::optional<Stored> Lookup(const std::string& key);
    // Steps a statement that returns no rows, logging a failure.
    void RunWrite(Statement s, const std::string& what);
    void Report(const std::string& what, int rc);

    std::string file_;
    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
    bool wasEmpty_ = false;
    bool failing_ = false;  // the last write was refused
    PrefsRecovery::Rows held_;
    std::string recoveryNote_;
    sqlite3_stmt* statements_[kStatementCount] = {};
};

}  // namespace eng
