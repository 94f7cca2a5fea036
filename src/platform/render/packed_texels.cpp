#include "platform/render/packed_texels.h"

#include <zlib.h>

namespace eng {

bool PackedTexels::Pack(const uint8_t* texels, size_t bytes) {
    Clear();
    std::vector<uint8_t> out(compressBound(static_cast<uLong>(bytes)));
    uLongf size = static_cast<uLongf>(out.size());
    // The fastest level: packing runs within a frame, and sprites pack well at any level.
    if (compress2(out.data(), &size, texels, static_cast<uLong>(bytes), 1) != Z_OK) return false;
    out.resize(size);
    out.shrink_to_fit();
    packed_ = std::move(out);
    bytes_ = bytes;
    return true;
}

std::vector<uint8_t> PackedTexels::Unpack() const {
    if (packed_.empty()) return {};
    std::vector<uint8_t> texels(bytes_);
    uLongf size = static_cast<uLongf>(bytes_);
    if (uncompress(texels.data(), &size, packed_.data(), static_cast<uLong>(packed_.size())) != Z_OK ||
        size != bytes_)
        return {};
    return texels;
}

}  // namespace eng
