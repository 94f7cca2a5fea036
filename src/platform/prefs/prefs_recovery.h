#pragma once
// The recovery file beside a preference database ("prefs.db.recovery"): the writes a store could not make
// before it closed (another program held the database, the disk was full), kept for the next Open to put
// in. A JSON text, written whole to a temporary file that is then renamed over it, so a kill leaves either
// the old file or the new one.
#include <cstdint>
#include <map>
#include <string>

#include "platform/prefs/prefs_store.h"

namespace eng {

class PrefsRecovery {
public:
    using Entry = PrefsStore::Entry;
    // One key's write: a row to store, or with `erase` the key to delete; `at` is when the game made it
    // (milliseconds of the system clock).
    struct Row {
        Entry::Type type = Entry::Type::String;
        std::string value;
        bool erase = false;
        int64_t at = 0;
    };
    using Rows = std::map<std::string, Row>;

    static std::string PathFor(const std::string& database) { return database + ".recovery"; }
    // The rows the file holds (none when there is no file); false with the reason when it cannot be read.
    static bool Read(const std::string& file, Rows& rows, std::string* error);
    // Adds `rows` to what the file holds, key by key the newer write winning.
    static bool Keep(const std::string& file, const Rows& rows, std::string* error);
    static int64_t Now();
};

}  // namespace eng
