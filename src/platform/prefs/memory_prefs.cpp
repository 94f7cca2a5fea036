/*
 * Reads typed values out of the in-memory map and turns them into text entries for listing.
 * Getters fall back to the default when Find returns null, for a missing key or another type.
 */
#include "platform/prefs/memory_prefs.h"

namespace eng {

int MemoryPrefs::GetInt(const std::string& key, int def) {
    const int* v = Find<int>(key);
    return v ? *v : def;
}

float MemoryPrefs::GetFloat(const std::string& key, float def) {
    const float* v = Find<float>(key);
    return v ? *v : def;
}

std::string MemoryPrefs::GetString(const std::string& key, const std::string& def) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : def;
}

PrefsStore::Entry MemoryPrefs::MakeEntry(const std::string& key, const Value& value) {
    // The variant's index doubles as the entry type: a float 0.1 has index 1, becomes Type::Float
    // and is written as "0.1".
    auto type = static_cast<Entry::Type>(value.index());
    switch (type) {
        case Entry::Type::Int:
            return {key, type, std::to_string(std::get<int>(value))};
        case Entry::Type::Float:
            return {key, type, prefs::FormatFloat(std::get<float>(value))};
        case Entry::Type::String:
            break;
    }
    return {key, type, std::get<std::string>(value)};
}

std::vector<PrefsStore::Entry> MemoryPrefs::All() {
    std::vector<Entry> out;
    out.reserve(values_.size());
    // The map iterates in key order, which gives the sorted listing the interface promises.
    for (auto& [key, value] : values_) out.push_back(MakeEntry(key, value));
    return out;
}

std::optional<PrefsStore::Entry> MemoryPrefs::GetEntry(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return MakeEntry(key, it->second);
}

}  // namespace eng
