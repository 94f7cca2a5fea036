// The nine theme road tiles and their atlas.
#include <gtest/gtest.h>

#include <set>

#include "runner/level/road_theme.h"
#include "runner/level/road_theme_style.h"

namespace cr {
namespace {

TEST(RoadTheme, TilesAreStraightAlongZAndPickTheirOwnPatch) {
    const eng::SpriteImage atlas = PaintThemeAtlas();
    ASSERT_EQ(atlas.rgba.size(), static_cast<size_t>(atlas.width) * atlas.height * 4);
    std::set<std::array<int, 3>> surfaceColours;
    for (int t = 0; t < kThemeCount; ++t) {
        auto mesh = BuildThemeRoadMesh(t);
        auto [mn, mx] = mesh->Bounds();
        EXPECT_NEAR(mn.z, 0, 1e-5);
        EXPECT_NEAR(mx.z, kRoadTileLength, 1e-5);
        EXPECT_LE(mx.y, 1.f);
        EXPECT_NEAR(std::max(-mn.x, mx.x), kRoadHalfWidth + (ThemeStyle(t).posts ? 0.32f : 0), 1e-4);
        ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
        const float u0 = static_cast<float>(t) / kThemeCount, u1 = static_cast<float>(t + 1) / kThemeCount;
        for (auto uv : mesh->uv) {
            EXPECT_GT(uv.x, u0) << "theme " << t;
            EXPECT_LT(uv.x, u1) << "theme " << t;
        }
        // The road's top, where the runner looks, differs from theme to theme.
        const UvRect top = ThemeTopPatch(t);
        const int x = static_cast<int>(top.At(0.3f, 0.3f).x * atlas.width);
        // Texture v runs up from the bottom row.
        const int y = static_cast<int>((1 - top.At(0.3f, 0.3f).y) * atlas.height);
        const uint8_t* p = atlas.Pixel(x, y);
        surfaceColours.insert({p[0] / 16, p[1] / 16, p[2] / 16});
    }
    EXPECT_EQ(surfaceColours.size(), static_cast<size_t>(kThemeCount));
}

}  // namespace
}  // namespace cr
