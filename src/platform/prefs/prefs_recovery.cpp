/*
 * Saves preference writes and erasures to a JSON file and loads them back, each with its key and
 * time. Read gives the caller all rows or none. Keep merges new rows into those already in the
 * file, the later time winning, and passes the text to WriteWhole, which swaps the file in by a
 * rename. A failure returns false with the reason in error, which may be null.
 */
#include "platform/prefs/prefs_recovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

using Json = nlohmann::json;

// An erase row needs only its key and time; a write also needs one of three type names and its
// value as a string, even for numbers.
bool ReadRow(const Json& j, std::string& key, PrefsRecovery::Row& row) {
    if (!j.is_object() || !j.contains("key") || !j["key"].is_string() || !j.contains("at") ||
        !j["at"].is_number_integer())
        return false;
    key = j["key"].get<std::string>();
    row.at = j["at"].get<int64_t>();
    row.erase = j.value("erase", false);
    if (row.erase) return true;
    if (!j.contains("type") || !j["type"].is_string() || !j.contains("value") || !j["value"].is_string())
        return false;
    const std::string type = j["type"].get<std::string>();
    if (type != "int" && type != "float" && type != "string") return false;
    row.type = type == "int"     ? PrefsStore::Entry::Type::Int
               : type == "float" ? PrefsStore::Entry::Type::Float
                                 : PrefsStore::Entry::Type::String;
    row.value = j["value"].get<std::string>();
    return true;
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// `what` with the reason the last system call gave.
std::string SystemReason(const std::string& what) {
    return what + " (" + std::strerror(errno) + ")";
}

// Writes `text` to `file` durably: a temporary file beside it, synced, renamed over it, the folder synced.
bool WriteWhole(const std::string& file, const std::string& text, std::string* error) {
    const std::string temp = file + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, SystemReason("cannot create " + temp));
    size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text: if 4096 of 5000 bytes go out, the next round sends
        // 904. When the loop stops early, the short count fails the check below.
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // The data is synced before the rename, or a power cut could leave the final name on an
    // incomplete file.
    bool ok = done == text.size() && fsync(fd) == 0;
    // The reason is taken before close, which may change errno.
    if (!ok) Fail(error, SystemReason("cannot write " + temp));
    close(fd);
    if (ok && rename(temp.c_str(), file.c_str()) != 0)
        ok = Fail(error, SystemReason("cannot rename " + temp));
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    std::string folder = std::filesystem::path(file).parent_path().string();
    // Syncing the folder makes the rename itself last. A failure here is not reported, as the new
    // file is already in place.
    if (int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

}  // namespace

int64_t PrefsRecovery::Now() {
    using namespace std::chrono;
    // Wall-clock time, which unlike a steady clock can be compared between runs, though setting
    // the clock back makes a later time smaller.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool PrefsRecovery::Read(const std::string& file, Rows& rows, std::string* error) {
    rows.clear();
    std::error_code ec;
    // A missing file is success with no rows, so a first Keep starts from an empty map.
    if (!std::filesystem::exists(file, ec)) return true;
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return Fail(error, "cannot be read");
    // With exceptions off, text that does not parse gives a discarded value, checked next.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("rows") || !j["rows"].is_array())
        return Fail(error, "is not a recovery file");
    for (const auto& r : j["rows"]) {
        std::string key;
        Row row;
        if (!ReadRow(r, key, row)) {
            rows.clear();
            return Fail(error, "holds a row that is not a write");
        }
        // Of rows with the same key the latest wins, and on a tie the one further down: times 5,
        // 9, 7 leave 9.
        auto it = rows.find(key);
        if (it == rows.end() || it->second.at <= row.at) rows[key] = std::move(row);
    }
    return true;
}

bool PrefsRecovery::Keep(const std::string& file, const Rows& rows, std::string* error) {
    Rows all;
    // What an earlier end kept and no start has put in yet stays, unless this end wrote the key later; a
    // file that cannot be read is moved aside rather than written over.
    std::error_code ec;
    // A failed Read leaves no rows behind, so the merge then holds only those of this call.
    if (!Read(file, all, nullptr)) std::filesystem::rename(file, file + ".bad", ec);
    for (const auto& [key, row] : rows) {
        auto it = all.find(key);
        if (it == all.end() || it->second.at <= row.at) all[key] = row;
    }
    Json list = Json::array();
    for (const auto& [key, row] : all) {
        Json r = {{"key", key}, {"at", row.at}};
        if (row.erase) {
            r["erase"] = true;
        } else {
            r["type"] = prefs::TypeName(row.type);
            r["value"] = row.value;
        }
        list.push_back(std::move(r));
    }
    // Bytes that are not valid UTF-8 become replacement characters instead of making dump throw,
    // so one bad value does not keep the other rows from being written.
    return WriteWhole(file, Json{{"rows", list}}.dump(1, '\t', false, Json::error_handler_t::replace), error);
}

}  // namespace eng
