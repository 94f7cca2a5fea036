#pragma once
// Procedural sprites, so the game ships no binary art: drawn once on first use (or ahead, see SpriteWarmup)
// and cached by path; a window's renderer lets go of the pixels once they are on the GPU. The
// kit paints the generic ones itself (icons, buttons, badges, backgrounds, panels, effect particles); the
// painters the context registered by path prefix (SpritePainters) paint the rest, before the kit's own.
// Unknown paths give a visible placeholder (magenta checks) and one log line per path. Text on sprites
// comes from the CJK system font, through the renderer's text renderer where there is one.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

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

class SpriteKit {
public:
    SpriteKit();
    ~SpriteKit();
    SpriteKit(const SpriteKit&) = delete;
    SpriteKit& operator=(const SpriteKit&) = delete;

    // The sprite at `path` ("Icons/Coin", "Button/Green", ... or a registered painter's). A sprite whose
    // painter reports a new revision for it since it was drawn is drawn again into the same image (new
    // `id`), so references to it stay valid.
    const SpriteImage& Get(const std::string& path);
    // Frames draw with a painting budget, so a screen showing many new sprites at once never holds a
    // frame for long: `Ready` paints a sprite not drawn yet while the frame's budget lasts (the frame's first
    // always is) and answers null for later ones, which are painted in the next frames. A sprite whose
    // painter has a new revision keeps its old pixels until it can be drawn again.
    void BeginFrame(double budgetMs);
    const SpriteImage* Ready(const std::string& path);
    // Paints sprites of `queue` from its front while the frame's budget lasts (none past it); painted ones
    // leave it.
    void PaintAhead(std::deque<std::string>& queue);
    // Whether `path` names a sprite the kit draws (no placeholder, nothing logged).
    static bool Knows(const std::string& path);
    // A 1 x 1 white image for untextured drawing.
    const SpriteImage& White();
    // A back end holds the pixels of `image` (one of this kit's): the kit's copy goes, size and borders
    // stay. Sliced sprites keep theirs, since the frame builder reads their centre piece (PlainCentres).
    void ReleasePixels(const SpriteImage& image);

    // The font file sprite text is written with; empty (the default) finds the system CJK font. Takes
    // effect for sprites drawn from now on.
    void SetFontFile(std::string file);
    // Sprite text is written with `font` (the renderer's, so one glyph atlas serves the run) until a font
    // file is set; null goes back to opening a font of the kit's own on first need.
    void ShareFont(TextRenderer* font);

private:
    struct Cached {
        std::unique_ptr<SpriteImage> image;
        uint64_t revision = 0;  // the painter's, when it was drawn
    };
    // The cached image of `path` and whether it is as its painter draws it now; null when never drawn.
    const SpriteImage* Lookup(const std::string& path, bool& current);
    bool InBudget();
    // Opened when a painter first asks for it; a failure is logged once and sprites are drawn without text.
    TextRenderer* Font();

    std::map<std::string, Cached> cache_;
    std::unique_ptr<SpriteImage> white_;
    std::unique_ptr<TextRenderer> font_;
    TextRenderer* sharedFont_ = nullptr;
    std::string fontFile_;
    bool fontTried_ = false;
    std::chrono::steady_clock::time_point budgetEnd_ = std::chrono::steady_clock::time_point::max();
    bool paintedThisFrame_ = false;
};

}  // namespace eng
