#pragma once
// Procedural sprites, so the game ships no binary art: card faces, frames and backs, level marks, icons,
// buttons, badges, backgrounds and effect particles, drawn once on first use and cached by path. Unknown
// paths give a visible placeholder (magenta checks) and one log line per path. A card face whose id the
// game registered (see CardFaceRegistry) also shows the monster's name, level marks and stats; its text
// comes from the CJK system font.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/card_face_registry.h"

namespace eng {

class TextRenderer;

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

// Sprites the game paints itself (for example the texture atlas of its road meshes), by path, in the
// current context (ctx.Service<SpriteSources>()). The kit asks them before drawing its own.
class SpriteSources {
public:
    using Paint = std::function<SpriteImage()>;
    // A later registration of the same path replaces the painter (sprites already drawn stay).
    void Register(const std::string& path, Paint paint) { painters_[path] = std::move(paint); }
    const Paint* Find(const std::string& path) const {
        auto it = painters_.find(path);
        return it == painters_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Paint> painters_;
};

class SpriteKit {
public:
    SpriteKit();
    ~SpriteKit();
    SpriteKit(const SpriteKit&) = delete;
    SpriteKit& operator=(const SpriteKit&) = delete;

    // The sprite at `path` ("Icons/Coin", "CardFace/101", "CardSign/Lv3", "Button/Green", ...). A card face
    // whose registry entry changed since it was drawn is drawn again into the same image (new `id`), so
    // references to it stay valid.
    const SpriteImage& Get(const std::string& path);
    // Whether `path` names a sprite the kit draws (no placeholder, nothing logged).
    static bool Knows(const std::string& path);
    // A 1 x 1 white image for untextured drawing.
    const SpriteImage& White();

    // Registers what "CardFace/<id>" shows, in the current context's CardFaceRegistry.
    static void SetCardFace(const std::string& id, CardFaceInfo info);
    // The font file card text is written with; empty (the default) finds the system CJK font. Takes effect
    // for faces drawn from now on.
    void SetFontFile(std::string file);

private:
    struct Cached {
        std::unique_ptr<SpriteImage> image;
        uint64_t revision = 0;  // of the card face entry it was drawn from
    };
    // Opened on the first registered face; a failure is logged once and faces are drawn without text.
    TextRenderer* Font();

    std::map<std::string, Cached> cache_;
    std::unique_ptr<SpriteImage> white_;
    std::unique_ptr<TextRenderer> font_;
    std::string fontFile_;
    bool fontTried_ = false;
};

}  // namespace eng
