#pragma once
// The two text tables (Chinese and English) of "My/lang" and the current language. Lives in the context
// and reads its table on first access.
#include <map>
#include <optional>
#include <string>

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

    std::string language = chinese;
    std::map<std::string, std::string> dic1;  // key -> Chinese
    std::map<std::string, std::string> dic2;  // key -> English

private:
    void Init();
    bool initialized_ = false;
};

}  // namespace cr
