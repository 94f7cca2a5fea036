#pragma once
// Portraits of the roster's characters ("Icons/" + character name) for the HUD: a head and shoulders in
// the character's own colours on a round backdrop. Other "Icons/" names keep the painters they had.
#include "platform/core/core.h"

namespace cr {

// Registers the portraits in front of the "Icons" painter already registered (call after the card art).
void RegisterCharacterPortraits(eng::Context& ctx);

}  // namespace cr
