// The text table "My/lang": one "key=Chinese=English" line per key, read by splitting at line feeds and "=".
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "asset_files.h"

namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(sep, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// "{0}", "{1}", ... in a text, so both languages fill the same values.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

std::string ReadLangFile() {
    const auto text = eng::test::ReadAssetFile("My/lang.txt");
    EXPECT_TRUE(text.has_value()) << "cannot read My/lang.txt";
    return text.value_or("");
}

std::map<std::string, std::pair<std::string, std::string>> LangTable() {
    std::map<std::string, std::pair<std::string, std::string>> table;
    for (const auto& line : Split(ReadLangFile(), '\n')) {
        const auto parts = Split(line, '=');
        if (parts.size() == 3) table[parts[0]] = {parts[1], parts[2]};
    }
    return table;
}

TEST(TextTable, EveryLineIsAUniqueKeyWithChineseAndEnglish) {
    const std::string text = ReadLangFile();
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(eng::test::DecodeUtf8(text).has_value()) << "My/lang.txt is not UTF-8";
    // A carriage return would end up inside the English texts.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::set<std::string> keys;
    int number = 0;
    for (const auto& line : Split(text, '\n')) {
        ++number;
        const std::string where = "line " + std::to_string(number) + " \"" + line + "\"";
        // Includes a final line feed, which the reader would take for an empty last line.
        ASSERT_FALSE(line.empty()) << where << " is empty";
        const auto parts = Split(line, '=');
        ASSERT_EQ(parts.size(), 3u) << where;
        for (const auto& p : parts) EXPECT_FALSE(p.empty()) << where;
        EXPECT_EQ(parts[0].find_first_of(" \t"), std::string::npos) << where;
        EXPECT_TRUE(keys.insert(parts[0]).second) << where << " repeats its key";
        EXPECT_EQ(Placeholders(parts[1]), Placeholders(parts[2])) << where;
    }
}

TEST(TextTable, NamesTheMissionsCharactersAndBadgesOfTheTables) {
    const auto lang = LangTable();
    ASSERT_FALSE(lang.empty());
    // Tables are held in locals: a range-for over a member of a temporary would read a destroyed value.
    const auto missions = eng::test::LoadTable("Config/MissionList");
    const auto characters = eng::test::LoadTable("Config/CharacterList");
    const auto badges = eng::test::LoadTable("Config/BadgeList");
    ASSERT_TRUE(missions.is_object() && characters.is_object() && badges.is_object());
    for (const auto& m : missions.at("list")) {
        const auto key = m.at("name").get<std::string>();
        const auto title = lang.find("mission_" + key + "_title");
        const auto desc = lang.find("mission_" + key + "_desc");
        ASSERT_NE(title, lang.end()) << key;
        ASSERT_NE(desc, lang.end()) << key;
        // The Chinese texts are the table's own, so both languages describe the same target.
        EXPECT_EQ(title->second.first, m.at("title").get<std::string>()) << key;
        EXPECT_EQ(desc->second.first, m.at("describe").get<std::string>()) << key;
    }
    for (const auto& c : characters.at("list"))
        EXPECT_TRUE(lang.count("char_" + c.at("name").get<std::string>())) << c.at("name");
    for (const auto& b : badges.at("list"))
        EXPECT_TRUE(lang.count("badge_" + b.at("name").get<std::string>())) << b.at("name");
}

}  // namespace
