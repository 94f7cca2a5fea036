/*
 * Fallbacks built on All and SetString for stores without their own versions, plus the text forms
 * of types and floats.
 */
#include "platform/prefs/prefs_store.h"

#include <charconv>

namespace eng {

// Lists the whole store to find one key; SqlitePrefs overrides this with a keyed query.
std::optional<PrefsStore::Entry> PrefsStore::GetEntry(const std::string& key) {
    for (auto& e : All())
        if (e.key == key) return e;
    return std::nullopt;
}

bool PrefsStore::SetStrings(const Texts& texts, std::string*) {
    for (const auto& [key, text] : texts) SetString(key, text);
    return true;
}

}  // namespace eng

namespace eng::prefs {

const char* TypeName(PrefsStore::Entry::Type type) {
    switch (type) {
        case PrefsStore::Entry::Type::Int:
            return "int";
        case PrefsStore::Entry::Type::Float:
            return "float";
        case PrefsStore::Entry::Type::String:
            return "string";
    }
    return "string";
}

std::string FormatFloat(float v) {
    char buf[64];
    // Given no precision, to_chars writes the shortest digits that read back exactly, whatever the
    // locale.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    float v = 0;
    auto res = std::from_chars(text.data(), end, v);
    // Leftover text fails too: "1.5x" stops at the x, and `out` keeps its old value.
    if (res.ec != std::errc() || res.ptr != end) return false;
    out = v;
    return true;
}

}  // namespace eng::prefs
