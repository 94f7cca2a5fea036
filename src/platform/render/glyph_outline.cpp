/*
 * Turns a glyph's coverage into a larger, padded bitmap pair for its outline. For each output
 * texel the bake reads the glyph through Sample at four or eight shifted positions, then stores
 * the strongest reading and an eighth of their sum.
 */
#include "platform/render/glyph_outline.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Coverage at a point between texel centres, as the GPU's linear filter reads it (zero outside).
float Sample(const std::vector<uint8_t>& c, int w, int h, float x, float y) {
    // Floor, not a plain cast, because the padding makes coordinates negative: -0.5 has to blend
    // texels -1 and 0 half and half.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int xi, int yi) {
        if (xi < 0 || yi < 0 || xi >= w || yi >= h) return 0.f;
        return static_cast<float>(c[static_cast<size_t>(yi) * w + xi]) / 255.f;
    };
    float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

}  // namespace

GlyphOutline BakeGlyphOutline(const std::vector<uint8_t>& coverage, int w, int h, float offset, int taps) {
    GlyphOutline out;
    // An offset of 1.5 gives a pad of 3, which leaves the outermost ring of texels empty.
    out.pad = static_cast<int>(std::ceil(offset)) + 1;
    out.width = w + 2 * out.pad, out.height = h + 2 * out.pad;
    const size_t n = static_cast<size_t>(out.width) * out.height;
    out.strongest.assign(n, 0);
    out.sum.assign(n, 0);
    const float o = offset;
    const float dirs[8][2] = {{-o, 0}, {o, 0}, {0, -o}, {0, o}, {-o, -o}, {o, o}, {-o, o}, {o, -o}};
    // The sides come first in dirs, so a count of 4 stops before the corners.
    const int count = taps >= 8 ? 8 : 4;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float strongest = 0, sum = 0;
            for (int k = 0; k < count; ++k) {
                // A copy moved by d covers this texel with what the glyph has at (texel - d).
                float c = Sample(coverage, w, h, static_cast<float>(x - out.pad) - dirs[k][0],
                                 static_cast<float>(y - out.pad) - dirs[k][1]);
                strongest = std::max(strongest, c), sum += c;
            }
            const size_t i = static_cast<size_t>(y) * out.width + x;
            out.strongest[i] = static_cast<uint8_t>(std::lround(strongest * 255));
            // Divided by 8 even for four taps, as the shader's formula expects: four full copies
            // store 128.
            out.sum[i] = static_cast<uint8_t>(std::lround(sum / 8 * 255));
        }
    return out;
}

}  // namespace eng
