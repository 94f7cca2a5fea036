#pragma once
// How much of a sprite is painted and what it looks like, for tests of the engine's and the game's art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/sprite_kit.h"

namespace cr::test {

// Share of pixels with some alpha, and the image's content hash (to tell sprites apart).
inline std::pair<float, size_t> Coverage(const eng::SpriteImage& s) {
    size_t inked = 0, hash = 1469598103934665603ull;
    for (size_t i = 0; i < s.rgba.size(); ++i) hash = (hash ^ s.rgba[i]) * 1099511628211ull;
    for (size_t i = 3; i < s.rgba.size(); i += 4) inked += s.rgba[i] > 16;
    return {static_cast<float>(inked) / static_cast<float>(s.width * s.height), hash};
}

// Every path is a known, painted sprite, a tenth of it inked at least, and none looks like another.
inline void ExpectDistinctVisibleSprites(eng::SpriteKit& kit, std::span<const char* const> paths) {
    std::vector<size_t> hashes;
    for (const char* p : paths) {
        SCOPED_TRACE(p);
        const eng::SpriteImage& s = kit.Get(p);
        EXPECT_FALSE(s.placeholder);
        EXPECT_TRUE(eng::SpriteKit::Knows(p));
        ASSERT_EQ(s.rgba.size(), static_cast<size_t>(s.width) * s.height * 4);
        auto [coverage, hash] = Coverage(s);
        EXPECT_GT(coverage, 0.1f);
        EXPECT_EQ(std::count(hashes.begin(), hashes.end(), hash), 0) << "looks like another sprite";
        hashes.push_back(hash);
    }
}

}  // namespace cr::test
