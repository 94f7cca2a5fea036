// Text layout with the system CJK font: glyphs for Chinese, lines, wrapping, alignment and best fit.
#include <gtest/gtest.h>

#include "platform/render/text_renderer.h"

using namespace eng;

namespace {

class TextTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A failed open leaves the pointer null. The fatal assertion in SetUp makes gtest skip the
        // test body, so the tests can use the renderer without checking it.
        text = TextRenderer::Open(&error);
        ASSERT_TRUE(text) << error;
    }
    TextLayout Lay(std::string_view s, Vector2 box, TextAnchor a = TextAnchor::UpperLeft, float size = 40) {
        TextLayoutRequest r;
        r.text = s;
        r.fontSize = size;
        r.boxSize = box;
        r.alignment = a;
        return text->Layout(r);
    }
    static Rect Bounds(const TextLayout& l) {
        // The corners start inverted, so the first glyph replaces both. A layout without glyphs
        // would give back this inverted rectangle, so callers need text with ink.
        Vector2 mn(1e9f), mx(-1e9f);
        for (auto& g : l.glyphs) mn = glm::min(mn, g.rect.min()), mx = glm::max(mx, g.rect.max());
        return Rect::MinMax(mn, mx);
    }
    std::unique_ptr<TextRenderer> text;
};

TEST_F(TextTest, ChineseTextGetsRealGlyphsInkedInTheAtlas) {
    TextLayout l = Lay("健康游戏忠告 OK", {2000, 200});
    EXPECT_EQ(l.glyphs.size(), 8u);  // the space has no ink
    EXPECT_EQ(text->missingGlyphs(), 0);
    // Different characters are different bitmaps, and each has ink.
    for (size_t i = 0; i < l.glyphs.size(); ++i) {
        const Rect& uv = l.glyphs[i].uv;
        // Glyph uvs are fractions of the atlas side, and multiplying by kSize turns them back into
        // texels. The sizes are rounded because a product such as 19.9999 would otherwise lose a
        // row or column.
        int x0 = static_cast<int>(uv.x * GlyphAtlas::kSize), y0 = static_cast<int>(uv.y * GlyphAtlas::kSize);
        int w = static_cast<int>(std::lround(uv.width * GlyphAtlas::kSize));
        int h = static_cast<int>(std::lround(uv.height * GlyphAtlas::kSize));
        int inked = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                inked += text->atlas().coverage(x, y) > 128;
        EXPECT_GT(inked, 10) << "glyph " << i;
        // No character occurs twice in the text, so any two equal uv rectangles would mean that
        // two characters share one bitmap.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(l.glyphs[j].uv, uv);
    }
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheBox) {
    const Vector2 box(1000, 500);
    struct Case {
        TextAnchor a;
        // The share of the free space that lies left of and below the text. Since y grows upwards,
        // UpperLeft is {0, 1}: nothing on the left, everything below.
        Vector2 fraction;
    };
    for (Case c : {Case{TextAnchor::UpperLeft, {0, 1}}, Case{TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                   Case{TextAnchor::LowerRight, {1, 0}}, Case{TextAnchor::UpperCenter, {0.5f, 1}}}) {
        SCOPED_TRACE(ToString(c.a));
        TextLayout l = Lay("卡牌跑酷", box, c.a);
        Rect b = Bounds(l);
        // The free space on each side splits by the alignment fraction (the line box adds a few pixels).
        float left = b.x, right = box.x - b.xMax(), bottom = b.y, top = box.y - b.yMax();
        // For MiddleCenter the free space on the left equals that on the right, so left / (left +
        // right) is 0.5; for LowerRight the right part is near 0 and the ratio near 1.
        EXPECT_NEAR(left / (left + right), c.fraction.x, 0.02f);
        EXPECT_NEAR(bottom / (bottom + top), c.fraction.y, 0.06f);
    }
}

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapInsideTheWidth) {
    EXPECT_EQ(Lay("一\n二\n三", {1000, 1000}).lines, 3);
    // The text has 28 full-width characters. At about 40 units each, seven fit into 300, which
    // makes at least four lines.
    TextLayout wrapped = Lay("抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。", {300, 2000});
    EXPECT_GE(wrapped.lines, 4);
    for (auto& g : wrapped.glyphs) EXPECT_LE(g.rect.xMax(), 300.5f);
    // Latin words move whole to the next line.
    float twoWords = Lay("alpha beta", {0, 1000}).size.x;
    // The zero-width box above does not wrap, so twoWords is the one-line width of "alpha beta".
    // One unit less forces each of the three words onto its own line; one unit more, below, lets
    // the first two share a line.
    TextLayout words = Lay("alpha beta gamma", {twoWords - 1, 1000});
    EXPECT_EQ(words.lines, 3);
    // 5 + 4 + 5 letters; the spaces yield no glyphs, and no letter is lost at a break.
    EXPECT_EQ(words.glyphs.size(), 14u);
    EXPECT_EQ(Lay("alpha beta gamma", {twoWords + 1, 1000}).lines, 2);
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
    TextLayoutRequest r;
    r.text = "合理安排时间享受健康生活";
    r.boxSize = {400, 60};
    r.bestFit = true;
    r.minFontSize = 10;
    r.maxFontSize = 80;
    TextLayout l = text->Layout(r);
    // Twelve characters at size 80 need about 960 units, far more than the 400 given, so the fit
    // has to settle at roughly 33.
    EXPECT_LT(l.fontSize, 80);
    EXPECT_LE(l.size.y, 60.5f);
    EXPECT_EQ(l.lines, 1);
    // Here even the largest size fits, and maxFontSize keeps the text from growing to fill the
    // box.
    r.boxSize = {4000, 400};
    EXPECT_EQ(text->Layout(r).fontSize, 80);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheScreenSize) {
    TextLayoutRequest r;
    r.text = "金";
    r.fontSize = 40;
    r.pixelScale = 0.5f;  // a 1080-wide canvas on a 540-pixel window
    TextLayout half = text->Layout(r);
    r.pixelScale = 1;
    TextLayout full = text->Layout(r);
    ASSERT_EQ(half.glyphs.size(), 1u);
    ASSERT_EQ(full.glyphs.size(), 1u);
    // Same size in box units, half the pixels.
    EXPECT_NEAR(half.glyphs[0].rect.height, full.glyphs[0].rect.height, 2.5f);
    // The tolerance is 2.5 texels, divided by kSize because uvs are fractions of the atlas.
    EXPECT_NEAR(half.glyphs[0].uv.height * 2, full.glyphs[0].uv.height, 2.5f / GlyphAtlas::kSize);
}

TEST(TextFontTest, MissingFontNamesThePackageToInstall) {
    std::string error;
    EXPECT_FALSE(TextRenderer::Open(&error, "/nonexistent/font.ttc"));
    EXPECT_NE(error.find("fonts-wqy-microhei"), std::string::npos) << error;
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("a健"), std::u32string(U"a健"));
    // These are the first two bytes of the three-byte 健. Each stray byte becomes its own
    // replacement character, so two come out.
    EXPECT_EQ(DecodeUtf8("\xE5\x81"), std::u32string(U"\uFFFD\uFFFD"));  // cut short
    // The byte 0xFF cannot occur in UTF-8. It costs one replacement character and decoding goes on
    // with the next byte.
    EXPECT_EQ(DecodeUtf8("x\xFFy"), std::u32string(U"x\uFFFDy"));
    EXPECT_EQ(DecodeUtf8("😀"), std::u32string(U"😀"));
}

}  // namespace
