#pragma once
// The centre piece of a sliced sprite is often one flat colour. Triangles that sample only such a piece
// can be drawn untextured in that colour, with the same result: a software rasteriser then skips the
// texture fetch for every pixel of a panel's body.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace eng {

struct SpriteImage;

class PlainCentres {
public:
    struct Centre {
        Rect uv;  // the centre piece in uv (origin bottom-left)
        Color color;
    };
    // The sprite's centre piece when every texel bilinear sampling can read for it has one colour.
    std::optional<Centre> Of(const SpriteImage& sprite);
    // Forgets the sprites not asked about since the last call.
    void DropUnused();

private:
    struct Entry {
        std::optional<Centre> centre;
        bool used = true;
    };
    std::unordered_map<uint64_t, Entry> known_;  // by sprite id
};

}  // namespace eng
