/*
 * Maps a path prefix to its sprite painter.
 */
#include "platform/render/sprite_painters.h"

namespace eng {

void SpritePainters::Register(std::string prefix, SpritePainter painter) {
    painters_[std::move(prefix)] = std::move(painter);
}

// An entry whose paint function is empty counts as absent, so a non-null result can paint.
const SpritePainter* SpritePainters::Find(std::string_view prefix) const {
    auto it = painters_.find(prefix);
    return it == painters_.end() || !it->second.paint ? nullptr : &it->second;
}

}  // namespace eng
