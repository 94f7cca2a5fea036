// The glyph atlas: places never overlap, growing keeps every texel where it was, only a full atlas at the
// largest height starts over, and only one nobody reads back lets go of the rows it uploaded.
#include "platform/render/glyph_atlas.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

TEST(GlyphAtlasTest, GrowsInRowsKeepingTexelsThenStartsOverWhenFull) {
    GlyphAtlas atlas(2, 64);
    int x = 0, y = 0;
    bool cleared = false;
    ASSERT_TRUE(atlas.Allocate(10, 30, x, y, cleared));
    atlas.At(x, y)[1] = 200;  // the first place's first texel, second channel
    const int firstX = x, firstY = y;
    struct Case {
        int w, h;
        int height;  // of the atlas after the allocation
        bool cleared;
    };
    // A full-width place takes a shelf of its own: the rows double until it fits, later grow by a step
    // (not to twice a big height), then they run out.
    const Case cases[] = {
        {GlyphAtlas::kSize - 1, 40, 128, false},
        {GlyphAtlas::kSize - 1, 500, 512 + GlyphAtlas::kGrowRows, false},
        {GlyphAtlas::kSize - 1, 1000, 1024 + 3 * GlyphAtlas::kGrowRows, false},
        {GlyphAtlas::kSize - 1, 1000, 2048, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const uint64_t version = atlas.version();
        ASSERT_TRUE(atlas.Allocate(c.w, c.h, x, y, cleared));
        EXPECT_EQ(atlas.height(), c.height);
        EXPECT_EQ(cleared, c.cleared);
        EXPECT_GT(atlas.version(), version);
        EXPECT_LE(y + c.h, atlas.height());
        EXPECT_EQ(atlas.At(firstX, firstY)[1], c.cleared ? 0 : 200) << "the first glyph's texel";
        EXPECT_EQ(atlas.texels().size(), static_cast<size_t>(GlyphAtlas::kSize) * atlas.height() * 2);
    }
    EXPECT_EQ(atlas.generation(), 2u);
    EXPECT_FALSE(atlas.Allocate(GlyphAtlas::kSize, 4, x, y, cleared)) << "wider than the atlas";
}

TEST(GlyphAtlasTest, OnlyAnAtlasNotReadBackLetsGoOfUploadedRowsAboveItsOpenShelf) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "not read back");
        GlyphAtlas atlas(2, 64, keep);
        int x = 0, y = 0, openY = 0;
        bool cleared = false;
        ASSERT_TRUE(atlas.Allocate(GlyphAtlas::kSize - 1, 20, x, y, cleared));
        atlas.At(x, y)[0] = 7;
        ASSERT_TRUE(atlas.Allocate(GlyphAtlas::kSize - 1, 10, x, openY, cleared));
        atlas.At(x, openY)[1] = 9;
        atlas.Uploaded();
        EXPECT_EQ(atlas.heldTop(), keep ? 0 : openY);
        if (keep) {
            EXPECT_EQ(atlas.At(0, 0)[0], 7);
        }
        // Growing adds rows below those held; the open shelf keeps its texels and takes the next place.
        ASSERT_TRUE(atlas.Allocate(GlyphAtlas::kSize - 1, 100, x, y, cleared));
        EXPECT_GT(atlas.height(), 64);
        EXPECT_EQ(atlas.At(0, openY)[1], 9);
        EXPECT_EQ(atlas.texels().size(),
                  static_cast<size_t>(GlyphAtlas::kSize) * (atlas.height() - atlas.heldTop()) * 2);
        EXPECT_GE(atlas.dirtyTop(), atlas.heldTop()) << "rows to upload are held";
    }
}

TEST(GlyphAtlasTest, PlacesOnAShelfLeaveAGapAndNeverOverlap) {
    GlyphAtlas atlas(1);
    int ax = 0, ay = 0, bx = 0, by = 0;
    bool cleared = false;
    ASSERT_TRUE(atlas.Allocate(GlyphAtlas::kSize - 20, 12, ax, ay, cleared));
    ASSERT_TRUE(atlas.Allocate(30, 8, bx, by, cleared));  // too wide for the rest of the shelf
    EXPECT_EQ(by, ay + 12 + 1);
    EXPECT_EQ(bx, 0);
    atlas.Uploaded();
    EXPECT_GE(atlas.dirtyTop(), atlas.dirtyBottom()) << "nothing left to upload";
    ASSERT_TRUE(atlas.Allocate(5, 5, ax, ay, cleared));
    EXPECT_EQ(ax, 31);
    EXPECT_EQ(atlas.dirtyTop(), by);
    EXPECT_EQ(atlas.dirtyBottom(), by + 5);
}

}  // namespace
