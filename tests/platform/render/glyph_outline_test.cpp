// Outlines baked from glyph coverage: where the offset copies land, how strongly, and how many overlap.
#include "platform/render/glyph_outline.h"

#include <gtest/gtest.h>

#include "platform/render/text_renderer.h"

using namespace eng;

namespace {

uint8_t At(const std::vector<uint8_t>& v, const GlyphOutline& o, int x, int y) {
    return v[static_cast<size_t>(y + o.pad) * o.width + x + o.pad];  // glyph coordinates
}

TEST(GlyphOutlineTest, CopiesLandAtTheirOffsetsWithTheirCoverage) {
    // One inked texel at the glyph's origin; (x, y) in glyph texels, strongest and sum as stored.
    struct Case {
        float offset;
        int taps, x, y;
        int strongest, sum;
    };
    const Case cases[] = {
        {2, 8, 2, 0, 255, 32},     // a side copy
        {2, 8, 2, 2, 255, 32},     // a corner copy
        {2, 4, 2, 2, 0, 0},        // no corners with four taps
        {2, 8, 0, 0, 0, 0},        // no copy stays in place
        {2, 8, 1, 0, 0, 0},        // between the glyph and its copy
        {0.5f, 8, 1, 0, 128, 32},  // half a texel: the linear filter splits each copy over two texels
        {0.5f, 8, 0, 0, 128, 96},  // ... and the halves of every copy meet on the glyph
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "offset " << c.offset << " taps " << c.taps << " at " << c.x << "," << c.y);
        GlyphOutline o = BakeGlyphOutline({255}, 1, 1, c.offset, c.taps);
        ASSERT_GE(o.pad, static_cast<int>(c.offset) + 1);
        EXPECT_EQ(o.width, 1 + 2 * o.pad);
        EXPECT_NEAR(At(o.strongest, o, c.x, c.y), c.strongest, 1);
        EXPECT_NEAR(At(o.sum, o, c.x, c.y), c.sum, 1);
    }
}

TEST(GlyphOutlineTest, OverlappingCopiesAreCountedForStacking) {
    // Inside a solid block every copy covers the texel: the shader stacks eight of them.
    GlyphOutline o = BakeGlyphOutline(std::vector<uint8_t>(25, 255), 5, 5, 1, 8);
    EXPECT_EQ(At(o.strongest, o, 2, 2), 255);
    EXPECT_EQ(At(o.sum, o, 2, 2), 255);
    // Just outside the left edge only the copy moved left reaches (x = -1 is covered by it alone).
    EXPECT_EQ(At(o.strongest, o, -1, 2), 255);
    EXPECT_NEAR(8.0 * At(o.sum, o, -1, 2) / 255, 3, 0.05);  // left, upper-left and lower-left copies
}

TEST(GlyphOutlineTest, OutlinedTextGetsOneOutlineQuadPerGlyphAroundIt) {
    std::string error;
    auto text = TextRenderer::Open(&error);
    ASSERT_TRUE(text) << error;
    TextLayoutRequest r;
    r.text = "卡牌 12";
    r.fontSize = 40;
    r.boxSize = {1000, 200};
    r.outlineWidth = 3;
    TextLayout l = text->Layout(r);
    ASSERT_EQ(l.glyphs.size(), 4u);
    ASSERT_EQ(l.outlines.size(), l.glyphs.size());
    const GlyphAtlas& atlas = text->outlineAtlas();
    ASSERT_EQ(atlas.channels(), 2);
    for (size_t i = 0; i < l.glyphs.size(); ++i) {
        const Rect &g = l.glyphs[i].rect, &o = l.outlines[i].rect;
        // The outline's box holds the glyph moved by the outline width every way.
        EXPECT_LE(o.x, g.x - 3);
        EXPECT_LE(o.y, g.y - 3);
        EXPECT_GE(o.xMax(), g.xMax() + 3);
        EXPECT_GE(o.yMax(), g.yMax() + 3);
        // Its texels, in the outline atlas, carry the outline.
        int x0 = static_cast<int>(l.outlines[i].uv.x * GlyphAtlas::kSize);
        int y0 = static_cast<int>(l.outlines[i].uv.y * GlyphAtlas::kSize);
        int w = static_cast<int>(std::lround(l.outlines[i].uv.width * GlyphAtlas::kSize));
        int h = static_cast<int>(std::lround(l.outlines[i].uv.height * GlyphAtlas::kSize));
        int inked = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) inked += atlas.At(x, y)[0] > 128;
        EXPECT_GT(inked, 10) << "glyph " << i;
    }
    r.outlineWidth = 0;
    EXPECT_TRUE(text->Layout(r).outlines.empty());
}

}  // namespace
