// The writes a preference database did not take: held, written with the next write, tried again at the
// end of a run, kept in the recovery file when even that fails, and put in by the next Open.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>
#include <utility>

#include "platform/prefs/sqlite_calls.h"
#include "platform/prefs/sqlite_prefs.h"

namespace eng {

using namespace sqlite;

namespace {

// The keys of held rows, for messages.
std::string Keys(const PrefsRecovery::Rows& rows) {
    std::string names;
    for (const auto& [key, row] : rows) names += (names.empty() ? "" : ", ") + key;
    return names;
}

std::string LocalTime(int64_t ms) {
    std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

int SqlitePrefs::PutRow(const std::string& key, const PrefsRecovery::Row& row) {
    sqlite3_stmt* s = statements_[row.erase ? kDelete : kPut];
    StatementUse use{s};
    BindText(s, 1, key);
    if (row.erase) return sqlite3_step(s);
    sqlite3_bind_text(s, 2, prefs::TypeName(row.type), -1, SQLITE_STATIC);
    // Integers keep their column type, so other programs read them as numbers.
    long long number = 0;
    const char* end = row.value.data() + row.value.size();
    auto parsed = std::from_chars(row.value.data(), end, number);
    if (row.type == Entry::Type::Int && parsed.ec == std::errc() && parsed.ptr == end)
        sqlite3_bind_int64(s, 3, number);
    else
        BindText(s, 3, row.value);
    return sqlite3_step(s);
}

bool SqlitePrefs::Commit(std::string* error) {
    std::string message;
    auto fail = [&](int rc, const std::string& what) {
        if (error) *error = file_ + " " + DescribeFailure(rc, what.empty() ? sqlite3_errmsg(db_) : what);
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK", nullptr, nullptr);
        return false;
    };
    // IMMEDIATE takes the write lock first, so another writer is met before anything is written.
    if (int rc = Exec(db_, "BEGIN IMMEDIATE", nullptr, &message); rc != SQLITE_OK) return fail(rc, message);
    for (const auto& [key, row] : held_)
        if (int rc = PutRow(key, row); rc != SQLITE_DONE) return fail(rc, "");
    if (int rc = Exec(db_, "COMMIT", nullptr, &message); rc != SQLITE_OK) return fail(rc, message);
    held_.clear();
    failing_ = false;
    return true;
}

void SqlitePrefs::Write(const std::string& key, PrefsRecovery::Row row) {
    row.at = PrefsRecovery::Now();
    held_[key] = std::move(row);
    std::string error;
    if (Commit(&error)) return;
    // One line for a run of refusals: a locked database must not flood the log at every flag.
    if (!std::exchange(failing_, true))
        LogStoreError("Preference store: could not write '" + key + "': " + error +
                      "; it is held and written with the next write");
}

bool SqlitePrefs::SetStrings(const Texts& texts, std::string* error) {
    const int64_t now = PrefsRecovery::Now();
    for (const auto& [key, text] : texts) held_[key] = {Entry::Type::String, text, false, now};
    if (Commit(error)) return true;
    failing_ = true;
    return false;
}

bool SqlitePrefs::Restore(std::string* error) {
    const std::string recovery = PrefsRecovery::PathFor(file_);
    PrefsRecovery::Rows rows;
    std::string why;
    if (!PrefsRecovery::Read(recovery, rows, &why)) {
        std::error_code ec;
        std::filesystem::rename(recovery, recovery + ".bad", ec);
        recoveryNote_ = "The recovery file " + recovery + " " + why + "; moved it to " + recovery +
                        ".bad and started from the save as it stands";
        return true;
    }
    if (rows.empty()) return true;
    // Nothing writes the database without opening it here first, so the held rows are newer than its own.
    int64_t latest = 0;
    for (const auto& [key, row] : rows) latest = std::max(latest, row.at);
    held_ = rows;
    if (!Commit(error)) {
        held_.clear();  // they stay in the file for the next start
        return false;
    }
    // Left in place, the file would be put in again over newer progress: the store does not open then.
    if (unlink(recovery.c_str()) != 0) {
        if (error) *error = "cannot remove " + recovery + " after putting it into the save";
        return false;
    }
    recoveryNote_ = "Restored " + Keys(rows) + " from " + recovery +
                    ", kept there when the last game could not write its save as it ended (" +
                    LocalTime(latest) + ")";
    return true;
}

std::string SqlitePrefs::KeepHeld(const std::string& why) {
    const std::string recovery = PrefsRecovery::PathFor(file_);
    const std::string keys = Keys(held_);
    std::string keepError;
    const bool kept = PrefsRecovery::Keep(recovery, held_, &keepError);
    held_.clear();
    if (kept)
        return "The save could not be written as the game ended: " + why + ". Its last changes (" + keys +
               ") are kept in " + recovery + " and restored at the next start";
    return "The save could not be written as the game ended: " + why + ", and its last changes (" + keys +
           ") could not be kept in " + recovery + " either (" + keepError + "): they are lost";
}

std::string SqlitePrefs::Finish(double seconds) {
    if (held_.empty()) return {};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string error;
    bool told = false;
    while (!Commit(&error)) {
        if (std::chrono::steady_clock::now() >= deadline) return KeepHeld(error);
        if (!std::exchange(told, true) && Context::TryCurrent())
            Context::Current().log().Warning("The save cannot be written yet (" + error +
                                             "); trying again for " +
                                             std::to_string(static_cast<int>(seconds)) + " s");
        // Each try waits the busy timeout too; a refusal that comes at once (a full disk) must not spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

}  // namespace eng
