/*
 * Holds each preference as a variant in a sorted map, so a value keeps its type and nothing
 * outlives the object. Setters overwrite value and type together; getters go through Find.
 */
#pragma once
// A preference store in memory, for tests and for runs without a data folder.
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/prefs_store.h"

namespace eng {

class MemoryPrefs final : public PrefsStore {
public:
    void SetInt(const std::string& key, int v) override { values_[key] = v; }
    int GetInt(const std::string& key, int def = 0) override;
    void SetFloat(const std::string& key, float v) override { values_[key] = v; }
    float GetFloat(const std::string& key, float def = 0) override;
    void SetString(const std::string& key, const std::string& v) override { values_[key] = v; }
    std::string GetString(const std::string& key, const std::string& def = "") override;
    bool HasKey(const std::string& key) override { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    // Nothing to flush, as the map is the store itself.
    void Save() override {}
    std::vector<Entry> All() override;
    std::optional<Entry> GetEntry(const std::string& key) override;

private:
    // Alternatives in the order of Entry::Type.
    using Value = std::variant<int, float, std::string>;
    static Entry MakeEntry(const std::string& key, const Value& value);
    // Null both for a missing key and for a value of another type. The pointer reaches into the
    // map, so it must be used before the key is set or deleted.
    template <class T>
    const T* Find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    std::map<std::string, Value> values_;
};

}  // namespace eng
