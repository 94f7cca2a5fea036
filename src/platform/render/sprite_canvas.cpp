/*
 * Paints by measuring each pixel centre's distance to a shape, turning it into coverage and
 * blending the colour over what is there. The other fills end in the shaded FillWithin, while
 * WriteText lays out text and stamps its glyphs through Ink, one pixel at a time. Pixels stay
 * floats until Finish rounds them to bytes. Rows are stored from the top but points have y up, so
 * each crossing between the two flips y.
 */
#include "platform/render/sprite_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite_kit.h"
#include "platform/render/text_renderer.h"

namespace eng {

namespace {
void Over(Vector4& dst, Vector4 src) {
    float a = src.a + dst.a * (1 - src.a);
    // Nothing visible on either side: there is no colour to work out, and the division below would
    // be by zero.
    if (a <= 0) return;
    // Straight alpha needs the weighted sum divided by the new alpha: white at 0.5 over opaque
    // black gives grey 0.5 at alpha 1.
    Vector3 rgb = (Vector3(src) * src.a + Vector3(dst) * dst.a * (1 - src.a)) / a;
    dst = Vector4(rgb, a);
}
}  // namespace

SpriteCanvas::SpriteCanvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Vector4(0)) {}

void SpriteCanvas::Fill(const Sdf& sdf, Color c) {
    Fill(sdf, [c](Vector2) { return c; });
}

void SpriteCanvas::FillWithin(Vector2 lo, Vector2 hi, const Sdf& sdf, Color c) {
    FillWithin(lo, hi, sdf, [c](Vector2) { return c; });
}

void SpriteCanvas::FillWithin(Vector2 lo, Vector2 hi, const Sdf& sdf, const ColorAt& shade) {
    int x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1);
    int x1 = std::min(w_, static_cast<int>(std::ceil(hi.x)) + 1);
    // The box's top gives the first row: on a canvas 64 high, y from 10 to 20 visits rows 43 to
    // 54, the spare row on each side included.
    int y0 = std::max(0, h_ - static_cast<int>(std::ceil(hi.y)) - 1);
    int y1 = std::min(h_, h_ - static_cast<int>(std::floor(lo.y)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // y up, so shapes read like the canvas; rows are flipped when the image is written.
            Vector2 p(x + 0.5f, h_ - y - 0.5f);
            // Coverage runs from 1 at half a pixel inside the outline to 0 at half a pixel
            // outside; a centre 0.25 outside gets 0.25.
            float cov = std::clamp(0.5f - sdf(p), 0.f, 1.f);
            if (cov <= 0) continue;
            Color c = shade(p);
            Over(px_[static_cast<size_t>(y) * w_ + x], Vector4(c.r, c.g, c.b, c.a * cov));
        }
}

void SpriteCanvas::Ink(int x, int row, Color c) {
    // Glyph pixels that fall off the canvas are dropped here, so callers need not clip.
    if (x < 0 || x >= w_ || row < 0 || row >= h_) return;
    Over(px_[static_cast<size_t>(row) * w_ + x], Vector4(c.r, c.g, c.b, c.a));
}

std::unique_ptr<SpriteImage> SpriteCanvas::Finish(Vector4 border) const {
    auto img = std::make_unique<SpriteImage>();
    img->width = w_, img->height = h_, img->border = border;
    img->rgba.resize(px_.size() * 4);
    for (size_t i = 0; i < px_.size(); ++i)
        for (int k = 0; k < 4; ++k)
            img->rgba[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(px_[i][k], 0.f, 1.f) * 255));
    return img;
}

void WriteText(SpriteCanvas& p, TextRenderer& font, std::string_view text, Vector2 origin, Vector2 size,
               int maxPx, Color c) {
    TextLayoutRequest r;
    r.text = text;
    r.fontSize = static_cast<float>(maxPx);
    r.boxSize = size;
    r.alignment = TextAnchor::MiddleCenter;
    r.wrap = false;
    r.bestFit = true;
    // Keeps the smallest size from exceeding the largest when maxPx is below 8.
    r.minFontSize = std::min(8, maxPx);
    r.maxFontSize = maxPx;
    TextLayout layout = font.Layout(r);
    const GlyphAtlas& atlas = font.atlas();
    constexpr float kAtlas = GlyphAtlas::kSize;
    auto stamp = [&](Vector2 offset, Color ink) {
        for (const GlyphQuad& g : layout.glyphs) {
            // Atlas fractions are turned back into whole texels, so each glyph is copied texel for
            // pixel without resampling.
            int ax = static_cast<int>(std::lround(g.uv.x * kAtlas)),
                ay = static_cast<int>(std::lround(g.uv.y * kAtlas));
            int w = static_cast<int>(std::lround(g.uv.width * kAtlas));
            int gh = static_cast<int>(std::lround(g.uv.height * kAtlas));
            // Box units are pixels here (pixel scale 1, whole sizes); the glyph's top edge gives its first
            // row.
            int left = static_cast<int>(std::lround(origin.x + g.rect.x + offset.x));
            int top = p.h() - static_cast<int>(std::lround(origin.y + g.rect.y + g.rect.height + offset.y));
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < w; ++x) {
                    uint8_t a = atlas.coverage(ax + x, ay + y);
                    if (a) p.Ink(left + x, top + y, Color(ink.r, ink.g, ink.b, ink.a * a / 255.f));
                }
        }
    };
    // The shadow goes first so the text covers it; with y up, the negative offset moves it down.
    stamp({1.5f, -1.5f}, Color(0, 0, 0, 0.75f));
    stamp({0, 0}, c);
}

}  // namespace eng
