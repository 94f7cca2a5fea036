#include "platform/render/glyph_atlas.h"

#include <algorithm>

namespace eng {

GlyphAtlas::GlyphAtlas(int channels, int startHeight, bool keepUploaded)
    : channels_(channels),
      height_(std::clamp(startHeight, 1, kSize)),
      keepUploaded_(keepUploaded),
      texels_(RowBytes(height_), 0),
      dirtyBottom_(height_) {}

bool GlyphAtlas::Allocate(int w, int h, int& x, int& y, bool& cleared) {
    cleared = false;
    if (w + 1 > kSize || h + 1 > kSize) return false;
    if (shelfX_ + w + 1 > kSize) shelfX_ = 0, shelfY_ += shelfH_ + 1, shelfH_ = 0;
    // Out of rows: more of them (below the old), then start over at the largest height; the texts drawn
    // this frame lay themselves out again.
    const int oldHeight = height_;
    while (shelfY_ + h + 1 > height_ && height_ < kSize) {
        height_ = std::min(height_ + std::min(height_, kGrowRows), kSize);
        // Exactly the rows it holds: a vector left to grow itself would take twice the old size.
        const size_t bytes = RowBytes(height_ - heldTop_);
        texels_.reserve(bytes);
        texels_.resize(bytes, 0);
        dirtyTop_ = std::min(dirtyTop_, oldHeight), dirtyBottom_ = height_;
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

void GlyphAtlas::Uploaded() {
    dirtyTop_ = height_, dirtyBottom_ = 0;
    if (keepUploaded_ || shelfY_ <= heldTop_) return;
    texels_.erase(texels_.begin(),
                  texels_.begin() + static_cast<std::ptrdiff_t>(RowBytes(shelfY_ - heldTop_)));
    texels_.shrink_to_fit();
    heldTop_ = shelfY_;
}

void GlyphAtlas::Clear() {
    heldTop_ = 0;
    texels_.assign(RowBytes(height_), 0);
    shelfX_ = shelfY_ = shelfH_ = 0;
    dirtyTop_ = 0, dirtyBottom_ = height_;
    ++version_;
    ++generation_;
}

}  // namespace eng
