#pragma once
// Texels of rasterised glyphs packed on shelves, rows from the top, with one channel (a glyph's coverage)
// or two (a baked outline, see glyph_outline.h). It is always kSize texels wide and starts a few shelves
// high; it grows as glyphs arrive, every texel keeping its place (doubling while small, then kGrowRows at
// a time, so a grown atlas and its texture hold few empty rows), and full at kSize rows it starts over.
// Places are read as uv in units of kSize texels whatever the height, so a grown atlas leaves every
// laid-out text valid (the back end scales v to the rows the texture has). An atlas nobody reads back
// (`keepUploaded` false) lets go of the rows above its open shelf once they are uploaded: they never
// change again and the texture holds them, so this side keeps a shelf or so instead of the whole atlas.
#include <cstdint>
#include <vector>

namespace eng {

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;  // the width, the largest height, and the unit of uv
    static constexpr int kStartHeight = 64;
    static constexpr int kGrowRows = 256;  // the most rows one growth adds

    explicit GlyphAtlas(int channels, int startHeight = kStartHeight, bool keepUploaded = true);

    int channels() const { return channels_; }
    int width() const { return kSize; }
    int height() const { return height_; }
    // The rows this side holds: [heldTop, height), the ones above only in the uploaded texture.
    int heldTop() const { return heldTop_; }
    const std::vector<uint8_t>& texels() const { return texels_; }
    // A texel of a held row.
    uint8_t* At(int x, int y) {
        return &texels_[(static_cast<size_t>(y - heldTop_) * kSize + x) * channels_];
    }
    const uint8_t* At(int x, int y) const {
        return &texels_[(static_cast<size_t>(y - heldTop_) * kSize + x) * channels_];
    }
    uint8_t coverage(int x, int y) const { return *At(x, y); }

    // A free place for w x h texels (marked as written); false when it can never fit. `cleared` tells that
    // the atlas started over to make room: everything placed before is gone.
    bool Allocate(int w, int h, int& x, int& y, bool& cleared);

    uint64_t version() const { return version_; }        // changes whenever texels change
    uint64_t generation() const { return generation_; }  // changes when the atlas starts over
    // Rows [dirtyTop, dirtyBottom) were written since the back end last uploaded them.
    int dirtyTop() const { return dirtyTop_; }
    int dirtyBottom() const { return dirtyBottom_; }
    // The back end holds the written rows now; one not kept lets go of those above the open shelf.
    void Uploaded();

private:
    void Clear();

    size_t RowBytes(int rows) const { return static_cast<size_t>(kSize) * rows * channels_; }

    int channels_, height_;
    bool keepUploaded_;
    int heldTop_ = 0;
    std::vector<uint8_t> texels_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    uint64_t version_ = 1, generation_ = 1;
    int dirtyTop_ = 0, dirtyBottom_;
};

}  // namespace eng
