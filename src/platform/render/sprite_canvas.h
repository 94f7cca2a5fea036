#pragma once
// Painting sprites in code: a canvas that fills shapes given as signed distance functions with one pixel
// of anti-aliasing, the usual shapes and colour helpers, and text stamped from the glyph atlas. The sprite
// kit's own painters and the game's painters (see SpritePainters) are written with it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng {

struct SpriteImage;
class TextRenderer;

using Sdf = std::function<float(Vector2)>;      // pixels, negative inside
using ColorAt = std::function<Color(Vector2)>;  // the colour at a point (gradients)

// RGBA pixels composited "over" in straight alpha; points are in pixels with y up from the bottom row.
class SpriteCanvas {
public:
    SpriteCanvas(int w, int h);
    int w() const { return w_; }
    int h() const { return h_; }

    void Fill(const Sdf& sdf, const ColorAt& shade) { FillWithin({0, 0}, {w_, h_}, sdf, shade); }
    void Fill(const Sdf& sdf, Color c);
    // Only pixels inside [lo, hi] (plus the anti-aliased edge) are visited: small shapes on a big image.
    void FillWithin(Vector2 lo, Vector2 hi, const Sdf& sdf, Color c);
    void FillWithin(Vector2 lo, Vector2 hi, const Sdf& sdf, const ColorAt& shade);
    // One pixel by image row (from the top), for stamping glyph coverage.
    void Ink(int x, int row, Color c);
    // The image (its id is given by the kit that keeps it).
    std::unique_ptr<SpriteImage> Finish(Vector4 border = {0, 0, 0, 0}) const;

private:
    int w_, h_;
    std::vector<Vector4> px_;
};

// Writes `text` centred in the box at `origin` (lower-left, y up) of `size`, at the largest whole pixel size
// up to `maxPx` that fits, with a drop shadow so it reads on any picture.
void WriteText(SpriteCanvas& canvas, TextRenderer& font, std::string_view text, Vector2 origin, Vector2 size,
               int maxPx, Color c);

}  // namespace eng
