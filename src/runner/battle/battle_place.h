#pragma once
// The battle place of a road layout, built in code: the deck at the road's end, the three lanes and the
// boss lane, the holder of the hand and the root of the nine boss-place decorations.
#include "platform/core/core.h"

namespace cr {

class BattlePlaceHandler;

struct BattlePlace {
    BattlePlaceHandler* handler = nullptr;
    eng::Transform* playerCards = nullptr;
    eng::Transform* bossPlaceRoot = nullptr;
};

// `place` sits at the road's end facing along it: lanes lie ahead (+z), the hand between them and the runner.
BattlePlace BuildBattlePlace(eng::GameObject* place);

}  // namespace cr
