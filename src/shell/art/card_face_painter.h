#pragma once
// The card faces: a card the game registered (CardFaceRegistry) shows its frame in its colour, the
// monster in a window, a top band with the name and the level marks and a bottom band with the three
// stats; any other id shows the monster on its background.
#include <memory>
#include <string>

#include "shell/art/card_face_registry.h"

namespace eng {
struct SpriteImage;
class TextRenderer;
}  // namespace eng

namespace cr {

// The face of card `id`; without `entry` the plain one. Without a font the texts are left out.
std::unique_ptr<eng::SpriteImage> PaintCardFace(const std::string& id, const CardFaceInfo* entry,
                                                eng::TextRenderer* font);

}  // namespace cr
