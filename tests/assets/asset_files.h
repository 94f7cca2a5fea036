#pragma once
// Reading the shipped asset files for the content tests.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace eng::test {

// $CARDRUNNER_ASSETS, else the source tree's assets folder.
std::filesystem::path AssetsRoot();

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadAssetFile(const std::string& relativePath);

// A table by its load path ("Config/CardList" is Config/CardList.json), members kept in file order.
// A missing or malformed file is a test failure and gives a null value.
nlohmann::ordered_json LoadTable(const std::string& path);

// Code points of a UTF-8 text, or nothing when the text is not valid UTF-8.
std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& text);

// True when the text is valid UTF-8 and holds at least one CJK ideograph.
bool HasChinese(const std::string& text);

}  // namespace eng::test
