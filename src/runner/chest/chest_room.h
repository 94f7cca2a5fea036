#pragma once
// The treasure room the chest ceremony takes place in: floor and carpet, a pedestal under a beam of light,
// a purple back wall with pillars, banners and torches, and piles of coins.
#include "platform/core/core.h"

namespace cr {

// The room around the origin of `parent`; the pedestal's top is at y = 0, the viewer looks along +z.
void BuildChestRoom(eng::Transform* parent);
// A glow and sparkles rising out of the opened chest, under `inside`.
void BuildGiftGlow(eng::Transform* inside);

}  // namespace cr
