#pragma once
// The nine level themes' road surfaces: one shared texture atlas ("Road/ThemeAtlas") with a patch per
// theme, and the straight road tiles ("Models/RoadBlock_0" to "_8", along +z) whose UVs pick the patch.
#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"

namespace eng {
class Resources;
}

namespace cr {

inline constexpr int kThemeCount = 9;
inline constexpr const char* kThemeAtlas = "Road/ThemeAtlas";
// A theme's patch of the atlas, in pixels; the patches stand side by side.
inline constexpr int kThemeCellWidth = 128, kThemeCellHeight = 192;
// A road tile: the road is 6 wide (x -3..3, curbs at the edges), 4 long (z 0..4), its top at y 0.
inline constexpr float kRoadTileLength = 4;
inline constexpr float kRoadHalfWidth = 3;

// The atlas: a column of patches per theme.
eng::SpriteImage PaintThemeAtlas();
// The straight road tile of a theme (0..8; others wrap).
std::shared_ptr<eng::Mesh> BuildThemeRoadMesh(int theme);
// The material every road surface shares: the atlas, lit.
std::shared_ptr<eng::Material> RoadSurfaceMaterial();

// The atlas painter and the theme mesh templates "Models/RoadBlock_" + n.
void RegisterRoadThemes(eng::Resources& resources, eng::SpritePainters& sprites);

}  // namespace cr
