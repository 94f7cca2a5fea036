#pragma once
// An outline baked from a glyph's coverage, so that outlined text costs one extra quad per glyph instead
// of a copy of the text per direction. The outline is what drawing the glyph in the outline colour at
// `taps` offsets around it gives: the copies of alpha a stack to 1 - prod(1 - a * c_i). That depends on a,
// which fades with the panel, so two channels are kept and the shader finishes it: `strongest` = max c_i
// and `sum` = sum c_i / 8. With n = 8 * sum / strongest, 1 - (1 - a * strongest)^n is exact wherever the
// copies cover a texel fully or not at all, and wherever only one copy touches it.
#include <cstdint>
#include <vector>

namespace eng {

struct GlyphOutline {
    int pad = 0;  // texels added on every side of the glyph
    int width = 0, height = 0;
    std::vector<uint8_t> strongest, sum;  // width * height, rows from the top
};

// `coverage` is w * h, rows from the top; `offset` in glyph pixels; `taps` is 4 (the sides) or 8 (sides
// and corners, both at `offset` along each axis).
GlyphOutline BakeGlyphOutline(const std::vector<uint8_t>& coverage, int w, int h, float offset, int taps);

}  // namespace eng
