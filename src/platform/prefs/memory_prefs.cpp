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

std::vector<PrefsStore::Entry> MemoryPrefs::All() {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (auto& [key, value] : values_) {
        auto type = static_cast<Entry::Type>(value.index());
        switch (type) {
            case Entry::Type::Int:
                out.push_back({key, type, std::to_string(std::get<int>(value))});
                break;
            case Entry::Type::Float:
                out.push_back({key, type, prefs::FormatFloat(std::get<float>(value))});
                break;
            case Entry::Type::String:
                out.push_back({key, type, std::get<std::string>(value)});
                break;
        }
    }
    return out;
}

}  // namespace eng
