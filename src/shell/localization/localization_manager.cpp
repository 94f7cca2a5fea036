/*
 * Loads the two-language text table, picks the starting language and answers look-ups. GetInstance
 * runs Init once per manager; Init parses the table, stores a language if none is stored yet and
 * then applies the stored one. Parse fills both maps under the same keys, so GetValue searches
 * only the map of the current language.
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
    // Set before the other steps, so a GetInstance call made while Init runs does not start Init
    // again.
    initialized_ = true;
    language = chinese;
    if (auto table = eng::Context::Current().Service<eng::Resources>().LoadText("My/lang")) Parse(*table);
    // The channel matters only while no choice is stored; afterwards the stored language decides,
    // even if the channel changes.
    if (!eng::PlayerPrefs::HasKey("lang"))
        eng::PlayerPrefs::SetString("lang", HostChannel() == "overseas" ? english : chinese);
    setLang(eng::PlayerPrefs::GetString("lang", chinese));
}

void LocalizationManager::Parse(const std::string& table) {
    size_t lineNo = 0;
    for (size_t pos = 0; pos <= table.size();) {
        size_t end = table.find('\n', pos);
        if (end == std::string::npos) end = table.size();
        std::string line = table.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;  // a final line feed leaves one behind
        // A line needs exactly two equals signs. For "k=A=B", a is 1 and b is 3, which gives key
        // "k", Chinese "A" and English "B". A text therefore cannot contain an equals sign itself.
        size_t a = line.find('='), b = a == std::string::npos ? a : line.find('=', a + 1);
        if (b == std::string::npos || line.find('=', b + 1) != std::string::npos) {
            eng::LogError("My/lang 第" + std::to_string(lineNo) + "行格式错误：" + line);
            continue;
        }
        std::string key = line.substr(0, a);
        if (dic1.count(key)) {
            eng::LogError("My/lang 重复的键：" + key);
            continue;
        }
        dic1[key] = line.substr(a + 1, b - a - 1);
        dic2[key] = line.substr(b + 1);
    }
}

void LocalizationManager::setLang(const std::string& lan) {
    language = lan;
    eng::PlayerPrefs::SetString("lang", lan);
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
    // Any language other than "zh" reads the English table.
    const auto& table = language == chinese ? dic1 : dic2;
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

}  // namespace cr
