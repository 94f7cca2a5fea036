#pragma once
// The SQLite calls the preference store's sources share.
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/core/context.h"
#include "platform/prefs/prefs_store.h"

namespace eng::sqlite {

inline std::string ColumnText(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    int bytes = sqlite3_column_bytes(s, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
                : std::string();
}

inline int BindText(sqlite3_stmt* s, int index, const std::string& text) {
    // Bound texts are only read by the step that follows, while the caller's string is alive.
    return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Clears a statement for its next use when leaving the scope.
struct StatementUse {
    sqlite3_stmt* s;
    ~StatementUse() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

// Runs one statement; `firstValue` receives column 0 of its first row.
inline int Exec(sqlite3* db, const char* sql, std::string* firstValue, std::string* message) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        bool first = true;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            if (std::exchange(first, false) && firstValue) *firstValue = ColumnText(s, 0);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK && message) *message = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    return rc;
}

inline std::string DescribeFailure(int rc, const std::string& message) {
    const std::string detail = " (" + message + ")";
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            return "is not a preference database" + detail;
        case SQLITE_CORRUPT:
            return "is damaged" + detail;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "is locked by another program" + detail;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return "is read-only" + detail;
        case SQLITE_FULL:
            return "has no room left on its disk" + detail;
        default:
            return "cannot be used" + detail;
    }
}

inline void LogStoreError(const std::string& text) {
    if (auto* ctx = Context::TryCurrent())
        ctx->log().Error(text);
    else
        std::fprintf(stderr, "[error] %s\n", text.c_str());
}

}  // namespace eng::sqlite
