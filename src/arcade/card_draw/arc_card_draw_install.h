#pragma once
// What the card draw and the contest entry add to the arcade: their stands on the yard's pads, their
// sub-panels' content, and the driver's `state.arcade.cardDraw` and `state.arcade.cardGame`.
#include "platform/core/core.h"

namespace cr {

class ArcadeIdlePanelView;
class ArcCardDraw;
class ArcCardGame;

void InstallArcCardDraw(eng::Context& ctx);
void InstallArcCardDrawDriver(eng::Context& ctx);

// The items inside the built arcade panel.
ArcCardDraw* CardDrawOf(const ArcadeIdlePanelView& view);
ArcCardGame* CardGameOf(const ArcadeIdlePanelView& view);

}  // namespace cr
