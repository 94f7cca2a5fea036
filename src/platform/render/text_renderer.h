#pragma once
// Text for the UI and the world: a CJK-capable system font (through SDL2_ttf), glyphs rasterised on demand
// at the pixel size they are shown at into growing atlases (coverage in one, baked outlines in another), and
// layout of UTF-8 text in a box (lines, wrapping, alignment, best fit). A renderer's one text renderer also
// writes the sprite kit's text, so one set of atlases serves the run.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/glyph_atlas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

struct _TTF_Font;

namespace eng {

// One glyph of laid-out text: where it goes (box units, origin at the box's lower-left corner, y up) and
// where it is in its atlas (uv in units of GlyphAtlas::kSize texels, origin top-left).
struct GlyphQuad {
    Rect rect;
    Rect uv;
};

struct TextLayoutRequest {
    std::string_view text;
    float fontSize = 14;    // box units
    float pixelScale = 1;   // screen pixels per box unit (glyphs are rasterised at fontSize * pixelScale)
    Vector2 boxSize{0, 0};  // a zero width never wraps
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
    bool bestFit = false;
    int minFontSize = 10, maxFontSize = 40;
    // An outline of this width (box units) made of `outlineTaps` offset copies (4 sides, or 8 with the
    // corners), baked into the atlas and laid out as one quad per glyph in `TextLayout::outlines`.
    float outlineWidth = 0;
    int outlineTaps = 8;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<GlyphQuad>
        outlines;  // in the outline atlas, drawn before the glyphs; empty without an outline
    int lines = 0;
    float fontSize = 0;  // the size used (best fit may shrink it)
    Vector2 size{0, 0};  // extent of the text block, box units
};

class TextRenderer {
public:
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The first installed CJK font: $CARDRUNNER_FONT, WenQuanYi Micro Hei, Noto Sans CJK. Empty when none is.
    static std::string FindFont();
    // Opens the font; on failure `error` says which package to install.
    static std::unique_ptr<TextRenderer> Open(std::string* error, const std::string& fontFile = {});

    TextLayout Layout(const TextLayoutRequest& request);
    // Glyph coverage in one channel; the outlines' two channels (see glyph_outline.h) in an atlas of their
    // own, so glyphs take a quarter of the texels a four-channel atlas would.
    const GlyphAtlas& atlas() const { return atlas_; }
    const GlyphAtlas& outlineAtlas() const { return outlineAtlas_; }
    // The back end has uploaded an atlas's changed rows.
    void AtlasUploaded(bool outlines) { (outlines ? outlineAtlas_ : atlas_).Uploaded(); }
    // Changes when either atlas started over (texts laid out before point at glyphs that are gone).
    uint64_t generation() const { return atlas_.generation() + outlineAtlas_.generation(); }
    const std::string& fontFile() const { return fontFile_; }
    // Glyphs not in the font that were drawn as "?" (for checks).
    int missingGlyphs() const { return missingGlyphs_; }

private:
    TextRenderer() = default;
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;  // in the atlas
        float offsetX = 0,
              offsetY = 0;  // top-left of the bitmap from the pen (pixels; y down from the line top)
        float advance = 0;
    };
    struct SizeMetrics {
        float ascent = 0, lineSkip = 0;
    };
    const Glyph* GetGlyph(char32_t cp, int px);
    // The outline of a glyph at an offset in quarter pixels; null when the glyph has no ink.
    const Glyph* GetOutline(char32_t cp, int px, int quarterOffset, int taps);
    // A free place for w x h texels in `atlas` (which starts over when full); false when it can never fit.
    bool Allocate(GlyphAtlas& atlas, int w, int h, int& x, int& y);
    void AddQuad(std::vector<GlyphQuad>& out, const Glyph& g, float x, float yTop, float unit) const;
    const SizeMetrics& Metrics(int px);
    bool SelectSize(int px);
    // Advance of a glyph in pixels, without rasterising it.
    float Advance(char32_t cp, int px);
    // With `rasterise` false only lines and size are computed (no glyphs).
    TextLayout LayoutAt(const TextLayoutRequest& r, float fontSize, bool rasterise);
    TextLayout LayoutFitted(const TextLayoutRequest& r);

    _TTF_Font* font_ = nullptr;
    std::string fontFile_;
    int currentPx_ = 0;
    std::map<uint64_t, Glyph> glyphs_;
    std::map<uint64_t, Glyph> outlines_;
    std::map<uint64_t, float> advances_;
    std::map<int, SizeMetrics> metrics_;
    // Sprite text and outline baking read glyph coverage back; outlines are only uploaded.
    GlyphAtlas atlas_{1}, outlineAtlas_{2, GlyphAtlas::kStartHeight, false};
    int missingGlyphs_ = 0;
};

// Decodes UTF-8; malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace eng
