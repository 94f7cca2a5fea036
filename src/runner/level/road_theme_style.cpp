/*
 * Gives each of the nine road themes its style values and its procedural surface paint, and says
 * where that paint lies in a shared atlas texture. ThemeSurface works out one pixel's colour from
 * its theme and position alone, so a patch can be painted in any order and comes out the same each
 * time. The patch functions turn pixel positions in a theme's cell into UV for the road mesh, so
 * painter and mesh must agree on the cell layout. ThemeStyle and ThemeSurface wrap the index they
 * get; the UV functions use it as given and need one inside the atlas.
 */
#include "runner/level/road_theme_style.h"

#include <array>
#include <cmath>

#include "runner/level/road_theme.h"

namespace cr {

using eng::Color;

namespace {

// The atlas is a single row of cells, one for each theme from left to right, so only U depends on
// the theme.
constexpr float kCellW = kThemeCellWidth, kCellH = kThemeCellHeight, kAtlasW = kCellW * kThemeCount;

Color Rgb(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}

// Rows are in theme index order, the same order as the cases in ThemeSurface. A tenth theme needs
// a row here, a case there and a new divisor in both wraps.
const std::array<RoadThemeStyle, 9> kStyles = {{
    {Rgb(230, 60, 60), Rgb(250, 250, 250), Rgb(80, 96, 120), 0.22f, false, false},      // default
    {Rgb(245, 196, 66), Rgb(255, 240, 200), Rgb(186, 142, 92), 0.25f, true, false},     // kingdom
    {Rgb(120, 80, 50), Rgb(150, 102, 64), Rgb(96, 70, 50), 0.3f, false, true},          // sea
    {Rgb(120, 230, 200), Rgb(255, 255, 255), Rgb(170, 140, 230), 0.22f, false, false},  // fantasy
    {Rgb(40, 230, 255), Rgb(30, 50, 90), Rgb(26, 34, 60), 0.35f, false, false},         // scifi
    {Rgb(255, 140, 30), Rgb(40, 30, 50), Rgb(60, 44, 72), 0.22f, false, true},          // spooky
    {Rgb(110, 112, 122), Rgb(170, 172, 180), Rgb(120, 120, 128), 0.3f, true, false},    // castle
    {Rgb(90, 170, 70), Rgb(120, 196, 88), Rgb(120, 86, 56), 0.2f, false, true},         // stoneage
    {Rgb(240, 190, 60), Rgb(40, 30, 30), Rgb(150, 30, 30), 0.25f, true, false},         // asian
}};

// Keeps only the fraction of a hugely scaled sine, which jumps about between neighbouring pixels
// yet is fixed for a given x and y. The floor brings negative sines into the 0 to 1 range too.
float Noise(float x, float y) {
    float s = std::sin(x * 12.9898f + y * 78.233f) * 43758.5453f;
    return s - std::floor(s);
}
Color Scale(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, 1};
}
// Both ends are excluded: Near(x, 43, 2) holds between 41 and 45 but not at either.
bool Near(float v, float at, float half) {
    return std::abs(v - at) < half;
}
// Texture v runs up from the image's bottom row; the atlas is painted from its top row.
float RowV(float row) {
    return 1 - row / kCellH;
}
float CellU(int theme, float px) {
    return (static_cast<float>(theme) * kCellW + px) / kAtlasW;
}

}  // namespace

const RoadThemeStyle& ThemeStyle(int theme) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives -1,
    // then 8, which is the last theme.
    return kStyles[static_cast<size_t>(((theme % 9) + 9) % 9)];
}

Color ThemeSurface(int theme, float x, float y) {
    // Brightness runs from 0.94 to 1.02. Base colours scaled by it need channels of 250 or less,
    // or they could pass 1.
    const float grain = 0.94f + 0.08f * Noise(x, y);
    const int t = ((theme % 9) + 9) % 9;
    switch (t) {
        case 0: {  // asphalt with dashed lane lines
            // Dashes fill 36 of every 64 rows. The period divides the patch length of 128, so the
            // lines carry on evenly from one patch to the next.
            bool line = (Near(x, 43, 2) || Near(x, 85, 2)) && std::fmod(y, 64.f) < 36;
            return line ? Rgb(250, 250, 245) : Scale(Rgb(92, 104, 124), grain);
        }
        case 1: {  // sandstone tiles with a red carpet
            // The inner test leaves a 3 pixel gold edge on both sides of the carpet, between 17
            // and 20 from the centre.
            if (Near(x, 64, 20)) return Near(x, 64, 17) ? Scale(Rgb(200, 40, 60), grain) : Rgb(250, 210, 80);
            bool grout = std::fmod(x, 32.f) < 2 || std::fmod(y, 32.f) < 2;
            return grout ? Rgb(190, 150, 100) : Scale(Rgb(238, 206, 150), grain);
        }
        case 2: {  // boardwalk planks across the road
            int plank = static_cast<int>(y / 16);
            if (std::fmod(y, 16.f) < 2) return Rgb(70, 46, 30);
            if ((Near(x, 12, 2) || Near(x, 116, 2)) && Near(std::fmod(y, 16.f), 9, 2)) return Rgb(60, 60, 66);
            return Scale(plank % 2 ? Rgb(196, 140, 86) : Rgb(180, 124, 74), grain);
        }
        case 3: {  // pastel checks
            bool odd = (static_cast<int>(x / 32) + static_cast<int>(y / 32)) % 2;
            // A weaker grain that tops out at 1, because these colours have channels at 255
            // already.
            return Scale(odd ? Rgb(255, 150, 200) : Rgb(180, 150, 255), 0.97f + 0.03f * Noise(x, y));
        }
        case 4: {  // dark panels with glowing seams and a chevron
            if (std::fmod(x, 64.f) < 2 || std::fmod(y, 64.f) < 2) return Rgb(60, 220, 255);
            // Adding half the distance from the centre line bends a level band into a chevron: the
            // value 40 falls at y 40 for x 64, but at y 30 for x 84.
            float chev = std::abs(x - 64) * 0.5f + std::fmod(y, 64.f);
            if (Near(std::fmod(chev, 64.f), 40, 3) && Near(x, 64, 22)) return Rgb(255, 90, 200);
            return Scale(Rgb(34, 44, 80), grain);
        }
        case 5: {  // spooky cobbles
            // Every second row shifts by 10, about half a stone. Subtracting 10.5 measures from
            // the middle of the 21 pixel cell, so the test below draws a disc of radius just under
            // 9.
            float cx = std::fmod(x + (static_cast<int>(y / 21) % 2) * 10.f, 21.f) - 10.5f;
            float cy = std::fmod(y, 21.f) - 10.5f;
            bool stone = cx * cx + cy * cy < 80;
            if (Near(x, 64, 3) && std::fmod(y, 32.f) < 8) return Rgb(255, 150, 40);
            return stone ? Scale(Rgb(96, 74, 120), grain) : Rgb(44, 32, 54);
        }
        case 6: {  // castle bricks, running bond
            int row = static_cast<int>(y / 16);
            // Odd rows shift by half a brick: joints start at x 0 and 32 in row 0, at 16 and 48 in
            // row 1.
            float bx = std::fmod(x + (row % 2) * 16.f, 32.f);
            bool mortar = std::fmod(y, 16.f) < 2 || bx < 2;
            return mortar ? Rgb(96, 96, 104) : Scale(Rgb(168, 168, 176), grain);
        }
        case 7: {  // stone age dirt track with pebbles and grass edges
            if (x < 10 || x > 118) return Scale(Rgb(96, 176, 72), grain);
            // Slanted coordinates with unequal periods keep the pebbles from lining up in a plain
            // grid.
            float px = std::fmod(x * 1.3f + y * 0.7f, 23.f), py = std::fmod(y * 1.1f, 19.f);
            bool pebble = (px - 11) * (px - 11) + (py - 9) * (py - 9) < 9;
            return pebble ? Rgb(200, 190, 170) : Scale(Rgb(176, 128, 84), grain);
        }
        // Only 8 gets here, since t is wrapped to 0..8; as the default it also leaves no path
        // without a colour.
        default: {  // red lacquer with gold rails and a jade path
            if (Near(x, 64, 14)) return Near(x, 64, 12) ? Scale(Rgb(60, 170, 120), grain) : Rgb(250, 205, 80);
            if (Near(x, 18, 2) || Near(x, 110, 2)) return Rgb(250, 205, 80);
            return Scale(Rgb(196, 40, 40), grain);
        }
    }
}

UvRect ThemeTopPatch(int theme) {
    // Stays 2 pixels inside the cell's sides and a row inside the 128 painted rows, so that
    // texture filtering doesn't pull in colours from next door.
    return {CellU(theme, 2), RowV(1), CellU(theme, kCellW - 2), RowV(127)};
}
eng::Vector2 ThemeCurbA(int theme) {
    // A single point rather than a rectangle: a face whose corners share it gets one flat colour.
    // The rows used here and below, 144, 164 and 184, lie past the surface's 128 rows.
    return {CellU(theme, kCellW / 2), RowV(144)};
}
eng::Vector2 ThemeCurbB(int theme) {
    return {CellU(theme, kCellW / 2), RowV(164)};
}
eng::Vector2 ThemeSide(int theme) {
    return {CellU(theme, kCellW / 2), RowV(184)};
}

}  // namespace cr
