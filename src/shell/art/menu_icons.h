#pragma once
// The game's own pictures on the menu's buttons and the level strip, painted in code: the arcade's wheel
// ("Icons/Arcade"), the roster's crowned runner ("Icons/Roster"), the card frames ("Icons/CardFrame"), the
// monster album
// ("Icons/Album"),
// the player upgrade ("Icons/Upgrade"), the level strip's pin ("Icons/Pin") and the stat icons beside a
// card's numbers ("Icons/Shield", "Icons/Sword"). The kit keeps the generic
// icons (coin, gear, close, arrows, ...).
namespace eng {
class Context;
}

namespace cr {

// Registers the icons in front of the "Icons" painter already registered, which paints every other name
// (call after the card art, whose registration replaces the prefix's painter).
void RegisterMenuIcons(eng::Context& ctx);

}  // namespace cr
