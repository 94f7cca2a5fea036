#pragma once
// The card draw sub-panel's content: the chest, the prop level with its stock and odds, the draw
// buttons, the information card and the reward overlay with its ten cards.
#include "arcade/card_draw/arc_card_draw.h"

namespace cr::arc {

// `close` is the sub-panel's own close button: the draw keeps it off while the chest opens.
ArcCardDraw* BuildArcCardDraw(eng::Transform* window, eng::Button* close);

}  // namespace cr::arc
