/*
 * Keeps painters in a map by prefix; a painter put in front is chained with the one already there
 * into a single paint function.
 */
#include "platform/render/sprite_painters.h"

#include "platform/render/sprite_kit.h"

namespace eng {

void SpritePainters::Register(std::string prefix, SpritePainter painter) {
    painters_[std::move(prefix)] = std::move(painter);
}

const SpritePainter* SpritePainters::Find(std::string_view prefix) const {
    auto it = painters_.find(prefix);
    // An entry without a paint function counts as absent, so a found painter can be called
    // unchecked.
    return it == painters_.end() || !it->second.paint ? nullptr : &it->second;
}

void SpritePainters::RegisterInFront(const std::string& prefix, decltype(SpritePainter::paint) paint) {
    SpritePainter before;
    if (const SpritePainter* found = Find(prefix)) before = *found;
    // The earlier function is captured by value, since Register below overwrites its map entry.
    auto chained = [paint = std::move(paint), behind = before.paint](
                       std::string_view name, const std::function<TextRenderer*()>& font) {
        if (auto image = paint(name, font)) return image;
        return behind ? behind(name, font) : nullptr;
    };
    Register(prefix, {std::move(chained), std::move(before.revision)});
}

}  // namespace eng
