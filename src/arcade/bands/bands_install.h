#pragma once
// The arcade's three production bands: what the game installs for them (the prop card's template, the
// machines' animator controllers, the prop sub-panel's items, their part of `state.arcade`), and the
// builder that stands them on their plots of the yard.
#include "platform/core/core.h"

namespace cr {

void InstallArcadeBands(eng::Context& ctx);
void InstallBandsDriver(eng::Context& ctx);

namespace arc {
// Builds the bands onto the plots the yard has for them ("Spots/CardBand", ...) and puts each into its slot
// of the yard's unlock manager, which sets them up in unlock order.
void BuildBands(eng::GameObject* yardRoot);
}  // namespace arc

}  // namespace cr
