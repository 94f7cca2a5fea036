#pragma once
// The two text tables (Chinese and English) of "My/lang" and the current language. Lives in the context
// and reads its table on first access.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cr {

class LocalizationManager {
public:
    static constexpr const char* chinese = "zh";
    static constexpr const char* english = "en";

    // The manager, its table read and its language set on first access.
    static LocalizationManager& GetInstance();

    // Sets the language and stores it under "lang".
    void setLang(const std::string& lan);
    // The text of `key` in the current language; nothing for an unknown key.
    std::optional<std::string> GetValue(const std::string& key) const;

    // Reads "key=Chinese=English" lines. Lines that break the format are logged and skipped; the first of
    // two equal keys is kept.
    void Parse(const std::string& table);
    // What keeps a table from being read whole (the first line that breaks the format and how many more
    // do, or that it holds no texts at all); empty for a sound table.
    static std::vector<std::string> Check(const std::string& table);

    std::string language = chinese;
    std::map<std::string, std::string> dic1;  // key -> Chinese
    std::map<std::string, std::string> dic2;  // key -> English

private:
    void Init();
    // Calls `entry(key, chinese, english)` for every line in the format and `broken(lineNo, line)` for
    // the others; blank lines are skipped.
    template <class Entry, class Broken>
    static void Walk(const std::string& table, Entry&& entry, Broken&& broken);
    bool initialized_ = false;
};

}  // namespace cr
