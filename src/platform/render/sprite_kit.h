#pragma once
// Procedural sprites, so the game ships no binary art: card faces, frames and backs, level marks, icons,
// buttons, badges, backgrounds and effect particles, drawn once on first use and cached by path. Unknown
// paths give a visible placeholder (magenta checks) and one log line per path.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng {

// RGBA pixels with straight alpha, rows from the top.
struct SpriteImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Nine-slice borders in pixels: left, bottom, right, top.
    Vector4 border{0, 0, 0, 0};
    bool placeholder = false;
    uint64_t id = 0;  // unique per image, for back ends caching uploads

    const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

class SpriteKit {
public:
    SpriteKit() = default;
    SpriteKit(const SpriteKit&) = delete;
    SpriteKit& operator=(const SpriteKit&) = delete;

    // The sprite at `path` ("Icons/Coin", "CardFace/101", "CardSign/Lv3", "Button/Green", ...).
    const SpriteImage& Get(const std::string& path);
    // Whether `path` names a sprite the kit draws (no placeholder, nothing logged).
    static bool Knows(const std::string& path);
    // A 1 x 1 white image for untextured drawing.
    const SpriteImage& White();

private:
    std::map<std::string, std::unique_ptr<SpriteImage>> cache_;
    std::unique_ptr<SpriteImage> white_;
};

}  // namespace eng
