/*
 * Loads a table of paired Chinese and English texts into two maps and answers lookups from the one
 * the current language selects. The first access reads the table, then settles the language: a
 * stored choice wins, otherwise the host's channel decides and the result is stored. Loading and
 * checking share one line walker, so both judge a line's format alike.
 */
#include "shell/localization/localization_manager.h"

#include "platform/core/core.h"
#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"
#include "shell/host/constant.h"

namespace cr {

namespace {

std::string HostChannel() {
    if (auto* constant = Constant::Instance()) return constant->getChannel();
    // Before the bridge component exists, answer as it would.
    const auto& settings = eng::Host().settings();
    return settings.testMode ? "none" : settings.channel;
}

}  // namespace

LocalizationManager& LocalizationManager::GetInstance() {
    auto& manager = eng::Context::Current().Service<LocalizationManager>();
    if (!manager.initialized_) manager.Init();
    return manager;
}

void LocalizationManager::Init() {
    // Set before the work below, so an access made from within it gets the manager as it stands
    // instead of starting over.
    initialized_ = true;
    language = chinese;
    // Without a text the maps stay empty and lookups find nothing, but the language is still set.
    if (auto table = eng::Context::Current().Service<eng::Resources>().LoadText("My/lang")) Parse(*table);
    if (!eng::PlayerPrefs::HasKey("lang"))
        eng::PlayerPrefs::SetString("lang", HostChannel() == "overseas" ? english : chinese);
    setLang(eng::PlayerPrefs::GetString("lang", chinese));
}

template <class Entry, class Broken>
void LocalizationManager::Walk(const std::string& table, Entry&& entry, Broken&& broken) {
    size_t lineNo = 0;
    for (size_t pos = 0; pos <= table.size();) {
        size_t end = table.find('\n', pos);
        if (end == std::string::npos) end = table.size();
        std::string line = table.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank lines are skipped, so a reported number matches the line's place in
        // the table.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;  // a final line feed leaves one behind
        // An entry has exactly two equals signs, so a text cannot contain one. In "a=b=c" they
        // stand at 1 and 3, which gives "a", "b" and "c"; "a==" passes with two empty texts.
        size_t a = line.find('='), b = a == std::string::npos ? a : line.find('=', a + 1);
        if (b == std::string::npos || line.find('=', b + 1) != std::string::npos) {
            broken(lineNo, line);
            continue;
        }
        entry(line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1));
    }
}

void LocalizationManager::Parse(const std::string& table) {
    Walk(
        table,
        [this](const std::string& key, std::string chinese, std::string english) {
            // Both maps are filled together, so looking in one is enough. Neither is cleared
            // first: parsing another table adds new keys but leaves existing ones unchanged.
            if (dic1.count(key)) {
                eng::LogError("My/lang 重复的键：" + key);
                return;
            }
            dic1[key] = std::move(chinese);
            dic2[key] = std::move(english);
        },
        [](size_t lineNo, const std::string& line) {
            eng::LogError("My/lang 第" + std::to_string(lineNo) + "行格式错误：" + line);
        });
}

std::vector<std::string> LocalizationManager::Check(const std::string& table) {
    size_t texts = 0, broken = 0, first = 0;
    Walk(
        table, [&texts](const std::string&, const std::string&, const std::string&) { ++texts; },
        [&](size_t lineNo, const std::string&) {
            if (broken++ == 0) first = lineNo;
        });
    if (broken > 0)
        return {"line " + std::to_string(first) + " is not key=Chinese=English" +
                (broken > 1 ? " (nor are " + std::to_string(broken - 1) + " more lines)" : "")};
    if (texts == 0) return {"holds no texts"};
    return {};
}

void LocalizationManager::setLang(const std::string& lan) {
    language = lan;
    eng::PlayerPrefs::SetString("lang", lan);
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
    // Any language other than "zh" reads the English map, since setLang stores whatever it is
    // given.
    const auto& table = language == chinese ? dic1 : dic2;
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

}  // namespace cr
