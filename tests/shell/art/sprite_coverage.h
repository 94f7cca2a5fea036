#pragma once
// How much of a sprite is painted and what it looks like, for tests of the game's art.
#include <cstddef>
#include <utility>

#include "platform/render/sprite_kit.h"

namespace cr::test {

// Share of pixels with some alpha, and the image's content hash (to tell sprites apart).
inline std::pair<float, size_t> Coverage(const eng::SpriteImage& s) {
    size_t inked = 0, hash = 1469598103934665603ull;
    for (size_t i = 0; i < s.rgba.size(); ++i) hash = (hash ^ s.rgba[i]) * 1099511628211ull;
    for (size_t i = 3; i < s.rgba.size(); i += 4) inked += s.rgba[i] > 16;
    return {static_cast<float>(inked) / static_cast<float>(s.width * s.height), hash};
}

}  // namespace cr::test
