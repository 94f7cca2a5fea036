/*
 * Finds, reads and parses asset files for the tests, and decodes UTF-8 strictly. LoadTable builds
 * on ReadAssetFile, which resolves paths against AssetsRoot. Problems come back as empty or null
 * values; LoadTable also records a test failure, without stopping the test.
 */
#include "asset_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng::test {

std::filesystem::path AssetsRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("CARDRUNNER_ASSETS"); dir != nullptr && *dir != '\0') return dir;
    return CARDRUNNER_SOURCE_ASSETS;
}

std::optional<std::string> ReadAssetFile(const std::string& relativePath) {
    std::ifstream in(AssetsRoot() / relativePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::ordered_json LoadTable(const std::string& path) {
    const std::string file = path + ".json";
    const auto text = ReadAssetFile(file);
    if (!text) {
        ADD_FAILURE() << "cannot read " << (AssetsRoot() / file);
        return nullptr;
    }
    // Parsing with exceptions off marks bad input as discarded, so it can be reported with the
    // file's name.
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        ADD_FAILURE() << file << " is not valid JSON";
        return nullptr;
    }
    return parsed;
}

std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // The last continuation byte must lie inside the text: a three-byte lead at index 4 needs
        // a size of at least 7.
        if (i + extra >= text.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six bits: E4 B8 AD starts as 4, becomes 0x138 and ends
            // as 0x4E2D.
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms would let two spellings of one key slip past the uniqueness checks.
        static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
        // Also refuses surrogates and values past the Unicode range. The bytes C0 80 decode to 0,
        // below the 0x80 that two bytes must reach.
        if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

bool HasChinese(const std::string& text) {
    const auto cps = DecodeUtf8(text);
    if (!cps) return false;
    // One ideograph in this block is enough; characters from the extension blocks do not count.
    for (char32_t cp : *cps)
        if (cp >= 0x4E00 && cp <= 0x9FFF) return true;
    return false;
}

}  // namespace eng::test
