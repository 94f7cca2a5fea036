#include "platform/render/glyph_atlas.h"

#include <algorithm>

namespace eng {

GlyphAtlas::GlyphAtlas(int channels, int startSize)
    : channels_(channels),
      size_(std::clamp(startSize, 1, kSize)),
      texels_(static_cast<size_t>(size_) * size_ * channels_, 0),
      dirtyBottom_(size_) {}

bool GlyphAtlas::Allocate(int w, int h, int& x, int& y, bool& cleared) {
    cleared = false;
    if (w + 1 > kSize || h + 1 > kSize) return false;
    for (;;) {
        int sx = shelfX_, sy = shelfY_, sh = shelfH_;
        if (sx + w + 1 > size_) sx = 0, sy += sh + 1, sh = 0;
        if (sy + h + 1 <= size_) {
            x = sx, y = sy;
            shelfX_ = sx + w + 1, shelfY_ = sy, shelfH_ = std::max(sh, h);
            break;
        }
        // Full: a wider atlas first (the shelves go on to the right of the old edge), then start over; the
        // texts drawn this frame lay themselves out again.
        if (size_ < kSize) {
            Grow();
        } else {
            Clear();
            cleared = true;
        }
    }
    dirtyTop_ = std::min(dirtyTop_, y);
    dirtyBottom_ = std::max(dirtyBottom_, y + h);
    ++version_;
    return true;
}

void GlyphAtlas::Grow() {
    const int old = size_;
    size_ *= 2;
    std::vector<uint8_t> grown(static_cast<size_t>(size_) * size_ * channels_, 0);
    const size_t row = static_cast<size_t>(old) * channels_;
    for (int r = 0; r < old; ++r)
        std::copy_n(&texels_[r * row], row, &grown[static_cast<size_t>(r) * size_ * channels_]);
    texels_ = std::move(grown);
    dirtyTop_ = 0, dirtyBottom_ = size_;
    ++version_;
}

void GlyphAtlas::Clear() {
    std::fill(texels_.begin(), texels_.end(), 0);
    shelfX_ = shelfY_ = shelfH_ = 0;
    dirtyTop_ = 0, dirtyBottom_ = size_;
    ++version_;
    ++generation_;
}

}  // namespace eng
