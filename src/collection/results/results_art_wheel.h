#pragma once
// The multiplier wheel and its needle, painted (see results_art.h for their shapes).
#include <memory>

#include "platform/render/sprite_kit.h"

namespace cr {

std::unique_ptr<eng::SpriteImage> WheelArt();
std::unique_ptr<eng::SpriteImage> NeedleArt();

}  // namespace cr
