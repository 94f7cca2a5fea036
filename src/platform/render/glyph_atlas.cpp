#include "platform/render/glyph_atlas.h"

#include <algorithm>

namespace eng {

GlyphAtlas::GlyphAtlas(int channels, int startHeight)
    : channels_(channels),
      height_(std::clamp(startHeight, 1, kSize)),
      texels_(static_cast<size_t>(kSize) * height_ * channels_, 0),
      dirtyBottom_(height_) {}

bool GlyphAtlas::Allocate(int w, int h, int& x, int& y, bool& cleared) {
    cleared = false;
    if (w + 1 > kSize || h + 1 > kSize) return false;
    if (shelfX_ + w + 1 > kSize) shelfX_ = 0, shelfY_ += shelfH_ + 1, shelfH_ = 0;
    // Out of rows: more of them (below the old), then start over at the largest height; the texts drawn
    // this frame lay themselves out again.
    while (shelfY_ + h + 1 > height_ && height_ < kSize) {
        height_ = std::min(height_ + std::min(height_, kGrowRows), kSize);
        texels_.resize(static_cast<size_t>(kSize) * height_ * channels_, 0);
        dirtyTop_ = 0, dirtyBottom_ = height_;
    }
    if (shelfY_ + h + 1 > height_) {
        Clear();
        cleared = true;
    }
    x = shelfX_, y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    dirtyTop_ = std::min(dirtyTop_, y);
    dirtyBottom_ = std::max(dirtyBottom_, y + h);
    ++version_;
    return true;
}

void GlyphAtlas::Clear() {
    std::fill(texels_.begin(), texels_.end(), 0);
    shelfX_ = shelfY_ = shelfH_ = 0;
    dirtyTop_ = 0, dirtyBottom_ = height_;
    ++version_;
    ++generation_;
}

}  // namespace eng
