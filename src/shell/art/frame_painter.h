#pragma once
// The card frames the player chooses from ("CardFrame/<name>"): the table's frames "Level0" to "Level5"
// each have a style of their own (wood, leaf, sea, amethyst, gold, rainbow) with its corner ornaments;
// any other name is a plain frame in the colour the name mentions.
#include <memory>
#include <string>

#include "platform/core/math.h"

namespace eng {
struct SpriteImage;
}

namespace cr {

std::unique_ptr<eng::SpriteImage> PaintCardFrame(const std::string& name);
// The main colour of frame `name`, which the card faces take for their border.
eng::Color FrameTint(const std::string& name);

}  // namespace cr
