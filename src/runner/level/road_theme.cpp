/*
 * Paints one atlas with a cell per theme and builds road tiles whose UVs point into their theme's
 * cell, so a single texture serves all the road surfaces. The style table supplies the colours and
 * the curb shape, while the cell sizes tie the painter to the UVs: the pixel bands painted here
 * must agree with the patches the mesh builder asks for. Registration exposes the atlas through a
 * sprite painter and each tile as a template.
 */
#include "runner/level/road_theme.h"

#include <cmath>

#include "platform/core/core.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "runner/level/road_theme_style.h"

namespace cr {

using eng::Color;
using eng::Vector3;

namespace {

// The curbs take the outer 0.3 on each side, leaving a running surface from x -2.7 to 2.7.
constexpr float kCurbInner = kRoadHalfWidth - 0.3f;

void Put(eng::SpriteImage& img, int x, int y, Color c) {
    uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    // Clamping comes before the conversion to a byte, since a channel of 1.2 would otherwise
    // become 306 and wrap to 50.
    p[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.f, 1.f) * 255));
    p[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.f, 1.f) * 255));
    p[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.f, 1.f) * 255));
    p[3] = 255;
}

void Curbs(MeshBuilder& b, int theme, float side) {
    const RoadThemeStyle& s = ThemeStyle(theme);
    const float x0 = side > 0 ? kCurbInner : -kRoadHalfWidth, x1 = side > 0 ? kRoadHalfWidth : -kCurbInner;
    for (int k = 0; k < 4; ++k) {
        const float z = static_cast<float>(k);
        // Colours alternate every unit, A first. The tile holds four units, an even number, so the
        // pattern carries on unbroken into the next tile.
        b.Box({x0, -0.02f, z}, {x1, s.curbHeight, z + 1}, k % 2 ? ThemeCurbB(theme) : ThemeCurbA(theme));
        if (s.crenels && k % 2 == 0)
            b.Box({x0, s.curbHeight, z + 0.25f}, {x1, s.curbHeight + 0.28f, z + 0.75f}, ThemeCurbA(theme));
    }
    if (s.posts) {
        // The post stands outside the curb, from 3 to 3.32 on the right and mirrored on the left,
        // and is centred on the tile's length at z 2.
        const float px0 = side > 0 ? kRoadHalfWidth : -kRoadHalfWidth - 0.32f;
        b.Box({px0, -2.2f, 1.6f}, {px0 + 0.32f, s.curbHeight + 0.12f, 2.4f}, ThemeCurbA(theme));
    }
}

}  // namespace

eng::SpriteImage PaintThemeAtlas() {
    eng::SpriteImage img;
    img.width = kThemeCellWidth * kThemeCount;
    img.height = kThemeCellHeight;
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 255);
    for (int t = 0; t < kThemeCount; ++t) {
        const RoadThemeStyle& s = ThemeStyle(t);
        for (int y = 0; y < kThemeCellHeight; ++y)
            for (int x = 0; x < kThemeCellWidth; ++x) {
                // Rows 128 to 131 repeat the last surface row, a gutter that keeps texture
                // filtering at the patch edge from picking up the curb colour. Below it curbA
                // fills rows 132 to 153, curbB 154 to 174 and the side colour the rest. Adding 0.5
                // samples at pixel centres.
                Color c = y < 132   ? ThemeSurface(t, x + 0.5f, std::min(y, 127) + 0.5f)
                          : y < 154 ? s.curbA
                          : y < 175 ? s.curbB
                                    : s.side;
                Put(img, t * kThemeCellWidth + x, y, c);
            }
    }
    return img;
}

std::shared_ptr<eng::Mesh> BuildThemeRoadMesh(int theme) {
    // The second addition handles negative input, whose remainder is negative in C++: -1 becomes
    // 8, and 9 becomes 0.
    theme = ((theme % kThemeCount) + kThemeCount) % kThemeCount;
    MeshBuilder b;
    const UvRect top = ThemeTopPatch(theme);
    // Four strips of one unit give the top rows of vertices along its length instead of only at
    // the ends; t still runs from 0 to 1 over the whole tile.
    for (int k = 0; k < 4; ++k) {
        const float z0 = static_cast<float>(k), z1 = z0 + 1;
        const float t0 = z0 / kRoadTileLength, t1 = z1 / kRoadTileLength;
        b.Quad({{-kCurbInner, 0, z0}, {-kCurbInner, 0, z1}, {kCurbInner, 0, z1}, {kCurbInner, 0, z0}},
               {top.At(0, t0), top.At(0, t1), top.At(1, t1), top.At(1, t0)});
    }
    Curbs(b, theme, 1);
    Curbs(b, theme, -1);
    // The slab's top stays at -0.03, under the running surface at 0, so the two never share a
    // plane.
    b.Box({-kRoadHalfWidth, -0.7f, 0}, {kRoadHalfWidth, -0.03f, kRoadTileLength}, ThemeSide(theme), 4, true);
    return b.Finish();
}

std::shared_ptr<eng::Material> RoadSurfaceMaterial() {
    // Each call creates a new Material, so a change made to one surface's material does not reach
    // the others; the atlas texture is what they have in common.
    auto m = std::make_shared<eng::Material>(Color::White(), "RoadSurface");
    m->texture = kThemeAtlas;
    return m;
}

void RegisterRoadThemes(eng::Resources& resources, eng::SpritePainters& sprites) {
    // The atlas is the one sprite of the "Road" folder; other names there are left to the kit.
    const std::string_view atlas = std::string_view(kThemeAtlas).substr(std::string_view("Road/").size());
    // The captured view points into the kThemeAtlas literal, which lives as long as the program,
    // so it stays valid after this function returns. Names are compared without the "Road/"
    // prefix.
    sprites.Register("Road", {[atlas](std::string_view name, const std::function<eng::TextRenderer*()>&) {
                                  return name == atlas ? std::make_unique<eng::SpriteImage>(PaintThemeAtlas())
                                                       : nullptr;
                              },
                              {}});
    for (int t = 0; t < kThemeCount; ++t)
        resources.RegisterTemplate("Models/RoadBlock_" + std::to_string(t), [t](eng::GameObject* root) {
            auto* mr = root->AddComponent<eng::MeshRenderer>();
            mr->mesh = BuildThemeRoadMesh(t);
            mr->sharedMaterial = RoadSurfaceMaterial();
        });
}

}  // namespace cr
