#pragma once
// The arcade's own pictures ("ArcIcons/..."): the three prop cards, the collect point, the zoom lens and
// the way back to the levels.
#include "platform/core/core.h"

namespace cr {

void RegisterArcIcons(eng::Context& ctx);

}  // namespace cr
