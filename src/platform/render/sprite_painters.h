#pragma once
// Painters by asset path prefix: the folder before the first '/' of a sprite path ("CardFace" of
// "CardFace/101") picks the painter that draws it, before the kit's own ones (icons, buttons, badges,
// backgrounds, panels, effects). The game registers the painters of its content here from start-up, so
// the engine draws nothing it has to know the game for. A context service: every kit of the run reads
// the same painters.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct SpriteImage;
class TextRenderer;

struct SpritePainter {
    // Draws the sprite `name` (the path after "<prefix>/"); null for a name it does not know, which the
    // kit's own painters then try. `font` opens
    // the kit's font on first call and may answer null (then the sprite is drawn without text).
    std::function<std::unique_ptr<SpriteImage>(std::string_view name,
                                               const std::function<TextRenderer*()>& font)>
        paint;
    // Optional: changes whenever what `name` shows changed, so kits draw it again (0 = never changes).
    std::function<uint64_t(std::string_view name)> revision;
};

class SpritePainters {
public:
    // A second painter for a prefix replaces the first.
    void Register(std::string prefix, SpritePainter painter);
    // Puts `paint` in front of the prefix's painter: it draws the names it knows (non-null), the
    // painter registered before it draws the rest; the earlier painter's revision stays.
    void RegisterInFront(const std::string& prefix, decltype(SpritePainter::paint) paint);
    const SpritePainter* Find(std::string_view prefix) const;

private:
    std::map<std::string, SpritePainter, std::less<>> painters_;
};

}  // namespace eng
