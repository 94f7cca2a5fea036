#pragma once
// What tells the nine road themes apart: the surface pattern, the curb colours and shape.
#include "platform/core/math.h"
#include "runner/level/mesh_builder.h"

namespace cr {

struct RoadThemeStyle {
    eng::Color curbA, curbB;  // curbs alternate the two along the road
    eng::Color side;          // the road's flanks
    float curbHeight = 0.2f;
    bool crenels = false;  // battlement blocks on the curbs
    bool posts = false;    // posts down into the water at the tile's start
};

const RoadThemeStyle& ThemeStyle(int theme);
// The surface colour of a theme at a point of its patch (pixels, 0..128 across and along).
eng::Color ThemeSurface(int theme, float x, float y);

// Patches of the atlas, in UV.
UvRect ThemeTopPatch(int theme);
eng::Vector2 ThemeCurbA(int theme);
eng::Vector2 ThemeCurbB(int theme);
eng::Vector2 ThemeSide(int theme);

}  // namespace cr
