#pragma once
// Texels kept losslessly packed in memory while no texture holds them: a sprite's flat colours and clear
// margins pack to a small part of their size, and unpacking costs far less than painting them again.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class PackedTexels {
public:
    // Packs `bytes` texel bytes; false (nothing kept) when they cannot be packed.
    bool Pack(const uint8_t* texels, size_t bytes);
    // The texels as they were packed; empty when nothing is packed.
    std::vector<uint8_t> Unpack() const;

    bool empty() const { return packed_.empty(); }
    size_t packedBytes() const { return packed_.size(); }
    void Clear() { std::vector<uint8_t>().swap(packed_); }

private:
    std::vector<uint8_t> packed_;
    size_t bytes_ = 0;
};

}  // namespace eng
