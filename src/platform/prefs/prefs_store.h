#pragma once
// The interface every preference store offers.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // A getter answers its default when the key is missing or holds another type; a setter replaces the
    // key whatever type it held.
    virtual void SetInt(const std::string& key, int v) = 0;
    virtual int GetInt(const std::string& key, int def = 0) = 0;
    virtual void SetFloat(const std::string& key, float v) = 0;
    virtual float GetFloat(const std::string& key, float def = 0) = 0;
    virtual void SetString(const std::string& key, const std::string& v) = 0;
    virtual std::string GetString(const std::string& key, const std::string& def = "") = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // No-op for stores that are durable per set.
    virtual void Save() = 0;

    struct Entry {
        std::string key;
        enum class Type { Int, Float, String } type;
        std::string value;
        bool operator==(const Entry&) const = default;
    };
    // Every key, sorted by key (bytewise); values as text (floats in their shortest exact form).
    virtual std::vector<Entry> All() = 0;
    // The row under `key` whatever its type, its value as text; empty when the key is missing.
    virtual std::optional<Entry> GetEntry(const std::string& key);

    using Texts = std::vector<std::pair<std::string, std::string>>;
    // Sets every text together: after a crash or kill at any moment all of them are stored or none. False,
    // with the reason in `error`, when the store could not take them; nothing is changed then. Does not log:
    // the caller knows what was being saved.
    virtual bool SetStrings(const Texts& texts, std::string* error);
};

namespace prefs {
// "int", "float" or "string", as the type of a row is written down.
const char* TypeName(PrefsStore::Entry::Type type);
// Shortest text that reads back as the same float ("0.1", "inf", "nan").
std::string FormatFloat(float v);
// Reads FormatFloat's text; false on anything else.
bool ParseFloat(const std::string& text, float& out);
}  // namespace prefs

}  // namespace eng
