#pragma once
// The sprites the first screens show, painted ahead while the loading panel is up (eng::SpriteWarmup): the
// menu's and the run's icons and buttons, the road's theme, the card frame and signs, the won level's and
// the contest table's pictures.
#include <string>
#include <vector>

namespace cr {

std::vector<std::string> StartupSprites();

}  // namespace cr
