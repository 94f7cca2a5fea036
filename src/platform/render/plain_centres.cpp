/*
 * Finds out whether the middle piece of a bordered sprite has a single colour and remembers the
 * answer by sprite id. Of compares the pixels on the first request and marks the entry as used on
 * every request. DropUnused erases entries without the mark and clears it on the rest, so an entry
 * lasts only while it is asked for between calls.
 */
#include "platform/render/plain_centres.h"

#include <algorithm>
#include <cstring>

#include "platform/render/sprite_kit.h"

namespace eng {

namespace {

std::optional<PlainCentres::Centre> FlatCentre(const SpriteImage& s) {
    const Vector4 b = s.border;  // left, bottom, right, top
    if (s.placeholder || s.width <= 0 || s.height <= 0 || b == Vector4(0)) return std::nullopt;
    const int left = static_cast<int>(b.x), right = s.width - static_cast<int>(b.z);
    const int top = static_cast<int>(b.w), bottom = s.height - static_cast<int>(b.y);  // rows from the top
    if (left >= right || top >= bottom) return std::nullopt;
    // One texel round the piece too: linear filtering at its edge reads it.
    const int x0 = std::max(left - 1, 0), x1 = std::min(right + 1, s.width);
    // For a 32 pixel square with borders of 8, the piece covers rows 8 to 23 and the scan rows 7
    // to 24.
    const int y0 = std::max(top - 1, 0), y1 = std::min(bottom + 1, s.height);
    const uint8_t* first = s.Pixel(x0, y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (std::memcmp(s.Pixel(x, y), first, 4) != 0) return std::nullopt;
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    PlainCentres::Centre c;
    c.uv = Rect::MinMax({b.x / w, b.y / h}, {1 - b.z / w, 1 - b.w / h});
    c.color = {first[0] / 255.f, first[1] / 255.f, first[2] / 255.f, first[3] / 255.f};
    return c;
}

}  // namespace

std::optional<PlainCentres::Centre> PlainCentres::Of(const SpriteImage& sprite) {
    auto [it, added] = known_.try_emplace(sprite.id);
    // A failed check is stored too, as an empty centre, so an uneven sprite is not scanned on each
    // request.
    if (added) it->second.centre = FlatCentre(sprite);
    it->second.used = true;
    return it->second.centre;
}

void PlainCentres::DropUnused() {
    for (auto it = known_.begin(); it != known_.end();) {
        if (!it->second.used) {
            it = known_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace eng
