/*
 * Turns UTF-8 text into textured quads over two atlases, one of glyph coverage and one of baked
 * outlines. Layout decodes and measures the text with cached advances and line metrics, then
 * rasterises the glyphs it places on demand. One font handle serves all pixel sizes, so its
 * current size is shared state that has to be selected before the font is queried. Clearing a full
 * atlas also empties its glyph table and moves glyphs already placed, which is why a layout pass
 * may run twice.
 */
#include "platform/render/text_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/render/glyph_outline.h"

namespace eng {

// Takes the length from the lead byte, then shifts in six bits per continuation byte: E4 BD A0
// starts as 4, becomes 0x13D and ends as U+4F60.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c >> 6) != 2) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only one byte is skipped, so a good character right after a broken sequence survives: C3
        // 41 gives U+FFFD and then A.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string TextRenderer::FindFont() {
    // An override naming a file that does not exist is passed over, and the system paths are tried
    // in order.
    if (const char* env = std::getenv("CARDRUNNER_FONT"); env && *env && std::filesystem::exists(env))
        return env;
    for (const char* f : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                          "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"})
        if (std::filesystem::exists(f)) return f;
    return {};
}

std::unique_ptr<TextRenderer> TextRenderer::Open(std::string* error, const std::string& fontFile) {
    std::string file = fontFile.empty() ? FindFont() : fontFile;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    if (file.empty())
        return fail(
            "no CJK font found: install the Debian package fonts-wqy-microhei (or set CARDRUNNER_FONT)");
    if (!TTF_WasInit() && TTF_Init() != 0)
        return fail(std::string("cannot start the font library: ") + TTF_GetError());
    std::unique_ptr<TextRenderer> r(new TextRenderer());
    r->font_ = TTF_OpenFont(file.c_str(), 32);
    if (!r->font_)
        return fail("cannot open the font " + file + " (" + TTF_GetError() +
                    "): install the Debian package fonts-wqy-microhei");
    r->fontFile_ = file;
    // Must equal the size the font was opened with, or SelectSize would skip a change that is
    // needed.
    r->currentPx_ = 32;
    return r;
}

TextRenderer::~TextRenderer() {
    if (font_) TTF_CloseFont(font_);
    // The font library stays initialised: other renderers in the process may still use it.
}

// On failure currentPx_ keeps the old size, so the next call for this size tries again.
bool TextRenderer::SelectSize(int px) {
    if (px == currentPx_) return true;
    if (TTF_SetFontSize(font_, px) != 0) return false;
    currentPx_ = px;
    return true;
}

const TextRenderer::SizeMetrics& TextRenderer::Metrics(int px) {
    auto it = metrics_.find(px);
    if (it != metrics_.end()) return it->second;
    SelectSize(px);
    SizeMetrics m;
    m.ascent = static_cast<float>(TTF_FontAscent(font_));
    // The larger value keeps lines from overlapping at normal spacing when a font's line skip is
    // below its height.
    m.lineSkip = static_cast<float>(std::max(TTF_FontLineSkip(font_), TTF_FontHeight(font_)));
    return metrics_.emplace(px, m).first->second;
}

// Entries of a cleared atlas point at pixels that are gone, so the matching table is emptied with
// it and the other is left alone. Do not hold a Glyph pointer across a call that may get here.
bool TextRenderer::Allocate(GlyphAtlas& atlas, int w, int h, int& x, int& y) {
    bool cleared = false;
    if (!atlas.Allocate(w, h, x, y, cleared)) return false;
    if (cleared) (&atlas == &atlas_ ? glyphs_ : outlines_).clear();
    return true;
}

// Never returns null: a glyph without ink is cached too, for its advance.
const TextRenderer::Glyph* TextRenderer::GetGlyph(char32_t cp, int px) {
    uint64_t key = (static_cast<uint64_t>(px) << 32) | cp;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    SelectSize(px);
    Glyph g;
    char32_t drawn = cp;
    if (!TTF_GlyphIsProvided32(font_, drawn)) {
        // Counted when the glyph is rasterised, not on each use. The fallback is stored under the
        // requested character, so later lookups find it.
        ++missingGlyphs_;
        drawn = U'?';
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font_, drawn, &minx, &maxx, &miny, &maxy, &advance);
    g.advance = static_cast<float>(advance);
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, drawn, SDL_Color{255, 255, 255, 255})) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (argb) {
            // Crop to the inked pixels so the atlas holds no empty margins.
            int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
            auto alphaAt = [&](int x, int y) {
                // Rows are pitch bytes apart, which can be more than four times the width, so the
                // row is located in bytes before 32-bit pixels are read.
                auto* row = static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch;
                return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
            };
            for (int y = 0; y < argb->h; ++y)
                for (int x = 0; x < argb->w; ++x)
                    if (alphaAt(x, y))
                        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x),
                        y1 = std::max(y1, y);
            // x1 is still -1 when nothing was inked, as for a space, and no atlas room is taken.
            // Allocate may empty the table, so the new entry is added only afterwards.
            if (x1 >= 0 && Allocate(atlas_, x1 - x0 + 1, y1 - y0 + 1, g.x, g.y)) {
                g.w = x1 - x0 + 1, g.h = y1 - y0 + 1;
                for (int y = 0; y < g.h; ++y)
                    for (int x = 0; x < g.w; ++x) *atlas_.At(g.x + x, g.y + y) = alphaAt(x0 + x, y0 + y);
                // The surface begins at the pen, or left of it when minx is negative: minx -2 with
                // ink from column 0 gives -2.
                g.offsetX = static_cast<float>(std::min(0, minx) + x0);
                g.offsetY = static_cast<float>(y0);
            }
            SDL_FreeSurface(argb);
        }
    }
    return &glyphs_.emplace(key, g).first->second;
}

// Null means there is nothing to draw: the glyph is blank or the atlas has no room. The key gives
// the code point 24 bits, the pixel size 16 and the quarter offset 12, so the ranges LayoutAt
// clamps to must stay within those fields.
const TextRenderer::Glyph* TextRenderer::GetOutline(char32_t cp, int px, int quarterOffset, int taps) {
    const uint64_t key = (static_cast<uint64_t>(taps) << 52) | (static_cast<uint64_t>(quarterOffset) << 40) |
                         (static_cast<uint64_t>(px) << 24) | cp;
    if (auto it = outlines_.find(key); it != outlines_.end()) return &it->second;
    const Glyph g = *GetGlyph(cp, px);
    if (g.w == 0) return nullptr;
    std::vector<uint8_t> coverage(static_cast<size_t>(g.w) * g.h);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            coverage[static_cast<size_t>(y) * g.w + x] = atlas_.coverage(g.x + x, g.y + y);
    GlyphOutline baked = BakeGlyphOutline(coverage, g.w, g.h, static_cast<float>(quarterOffset) / 4, taps);
    Glyph o = g;
    o.w = baked.width, o.h = baked.height;
    // Baking widens the image by the pad on each side, so its origin moves left and up by as much
    // to stay centred on the glyph.
    o.offsetX -= static_cast<float>(baked.pad), o.offsetY -= static_cast<float>(baked.pad);
    if (!Allocate(outlineAtlas_, o.w, o.h, o.x, o.y)) return nullptr;
    for (int y = 0; y < o.h; ++y)
        for (int x = 0; x < o.w; ++x) {
            uint8_t* t = outlineAtlas_.At(o.x + x, o.y + y);
            const size_t i = static_cast<size_t>(y) * o.w + x;
            t[0] = baked.strongest[i], t[1] = baked.sum[i];
        }
    return &outlines_.emplace(key, o).first->second;
}

// The y axis points up while offsetY counts down from the line top. With yTop 40, offsetY 6,
// height 20 and unit 0.5, the quad's bottom is at 7 and it is 10 high.
void TextRenderer::AddQuad(std::vector<GlyphQuad>& out, const Glyph& g, float x, float yTop,
                           float unit) const {
    constexpr float k = GlyphAtlas::kSize;
    out.push_back({Rect{(x + g.offsetX) * unit, (yTop - g.offsetY - static_cast<float>(g.h)) * unit,
                        static_cast<float>(g.w) * unit, static_cast<float>(g.h) * unit},
                   Rect{static_cast<float>(g.x) / k, static_cast<float>(g.y) / k, static_cast<float>(g.w) / k,
                        static_cast<float>(g.h) / k}});
}

// Measures without rasterising, so wrapping and size searches take no atlas room. The fallback
// matches GetGlyph's, which keeps measured and drawn widths equal.
float TextRenderer::Advance(char32_t cp, int px) {
    uint64_t key = (static_cast<uint64_t>(px) << 32) | cp;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.advance;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    SelectSize(px);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    char32_t drawn = TTF_GlyphIsProvided32(font_, cp) ? cp : U'?';
    TTF_GlyphMetrics32(font_, drawn, &minx, &maxx, &miny, &maxy, &advance);
    return advances_[key] = static_cast<float>(advance);
}

TextLayout TextRenderer::LayoutAt(const TextLayoutRequest& r, float fontSize, bool rasterise) {
    TextLayout out;
    out.fontSize = fontSize;
    float scale = r.pixelScale > 0 ? r.pixelScale : 1;
    // Font size 20 at scale 1.5 is rasterised at 30 pixels with a unit of 0.667. Beyond the clamp
    // the unit makes up the difference: size 400 at scale 1 uses 300 pixels and a unit of 1.333.
    int px = std::clamp(static_cast<int>(std::lround(fontSize * scale)), 4, 300);
    float unit = fontSize / static_cast<float>(px);  // box units per glyph pixel
    const SizeMetrics m = Metrics(px);
    // Zero turns wrapping off.
    float maxWidth = r.wrap && r.boxSize.x > 0 ? r.boxSize.x / unit : 0;

    struct Placed {
        char32_t cp;
        float x, advance;
    };
    std::vector<std::vector<Placed>> lines(1);
    std::vector<float> widths(1, 0);
    std::u32string cps = DecodeUtf8(r.text);
    float pen = 0;
    int lastSpace = -1;  // index in the current line
    for (char32_t cp : cps) {
        if (cp == U'\n') {
            widths.back() = pen;
            lines.emplace_back(), widths.push_back(0), pen = 0, lastSpace = -1;
            continue;
        }
        if (cp == U'\r') continue;
        float advance = Advance(cp, px);
        // A space never starts a new line; it may hang past the edge. A character wider than the
        // box stays on its line if that line is empty, so no blank lines arise.
        if (maxWidth > 0 && pen + advance > maxWidth && !lines.back().empty() && cp != U' ') {
            // Wrap at the last space of a Latin word, else before this character (CJK text breaks anywhere).
            std::vector<Placed> carry;
            auto& cur = lines.back();
            // With advances of 10 and a width of 50, the e of "ab cdef" overflows: c and d move
            // from 30 and 40 to 0 and 10, the space is dropped, the old line is 20 wide and e
            // lands at 20.
            if (lastSpace >= 0) {
                carry.assign(cur.begin() + lastSpace + 1, cur.end());
                cur.resize(static_cast<size_t>(lastSpace));
            }
            widths.back() = cur.empty() ? 0 : cur.back().x + cur.back().advance;
            float shift = carry.empty() ? 0 : carry.front().x;
            for (auto& p : carry) p.x -= shift;
            pen = carry.empty() ? 0 : carry.back().x + carry.back().advance;
            lines.push_back(std::move(carry));
            widths.push_back(0);
            lastSpace = -1;
        }
        if (cp == U' ') lastSpace = static_cast<int>(lines.back().size());
        lines.back().push_back({cp, pen, advance});
        pen += advance;
    }
    widths.back() = pen;

    float lineHeight = m.lineSkip * r.lineSpacing;
    // Spacing applies between lines only: three lines with a skip of 40 and spacing 1.5 make 2 *
    // 60 + 40 = 160.
    float blockH = lineHeight * static_cast<float>(lines.size() - 1) + m.lineSkip;
    float blockW = *std::max_element(widths.begin(), widths.end());
    Vector2 frac = AlignmentFraction(r.alignment);
    float boxH = r.boxSize.y / unit, boxW = r.boxSize.x / unit;
    // A fraction of 0 rests the block on the box bottom and 1 puts its top at the box top; a block
    // of 40 in a box of 100 at 0.5 has its top at 70.
    float top = (boxH - blockH) * frac.y + blockH;  // pixels from the box bottom, y up
    out.lines = static_cast<int>(lines.size());
    out.size = {blockW * unit, blockH * unit};
    // Measuring ends here, with the line count and size set and no quads.
    if (!rasterise) return out;
    // Outline offsets in quarter glyph pixels (the copies were placed at any fraction of a pixel).
    const int quarter = r.outlineWidth > 0
                            ? std::clamp(static_cast<int>(std::lround(r.outlineWidth / unit * 4)), 1, 4095)
                            : 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        float lineTop = top - lineHeight * static_cast<float>(li);
        float left = (boxW - widths[li]) * frac.x;
        for (auto& p : lines[li]) {
            if (p.cp == U' ') continue;
            // The outline first: baking it may clear a full atlas, and the glyph is looked up after it.
            if (quarter > 0)
                if (const Glyph* o = GetOutline(p.cp, px, quarter, r.outlineTaps))
                    AddQuad(out.outlines, *o, left + p.x, lineTop, unit);
            const Glyph* g = GetGlyph(p.cp, px);
            if (g->w > 0) AddQuad(out.glyphs, *g, left + p.x, lineTop, unit);
        }
    }
    return out;
}

TextLayout TextRenderer::Layout(const TextLayoutRequest& r) {
    const uint64_t before = generation();
    TextLayout l = LayoutFitted(r);
    // A full atlas was cleared while laying out: the glyphs placed before it moved. Once more, with room.
    if (generation() != before) l = LayoutFitted(r);
    return l;
}

// The binary search relies on every size above one that does not fit not fitting either. For 10 to
// 40 with 23 the largest that fits, it tries 25, 17, 21, 23 and 24.
TextLayout TextRenderer::LayoutFitted(const TextLayoutRequest& r) {
    if (!r.bestFit) return LayoutAt(r, r.fontSize, true);
    // The largest size that fits, found by measuring only: glyphs are rasterised for that size alone.
    int lo = std::min(r.minFontSize, r.maxFontSize), hi = std::max(r.maxFontSize, r.minFontSize);
    auto fits = [&](int size) {
        TextLayout l = LayoutAt(r, static_cast<float>(size), false);
        // A box without a width limits the height only.
        return l.size.y <= r.boxSize.y && (r.boxSize.x <= 0 || l.size.x <= r.boxSize.x);
    };
    // Stays at the smallest size when none fits, so the text then overflows the box instead of
    // vanishing.
    int best = lo;
    for (int a = lo, b = hi; a <= b;) {
        int mid = (a + b) / 2;
        if (fits(mid)) {
            best = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    return LayoutAt(r, static_cast<float>(best), true);
}

}  // namespace eng
