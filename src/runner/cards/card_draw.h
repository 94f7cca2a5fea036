#pragma once
// The no-repeat drawing of a road card pair: a card level by the level's weights, then a record of that
// level the pair has not offered yet, never a restricted one while the host's reward flag is off.
#include <vector>

#include "data/config_records.h"

namespace cr {

struct CardDrawState {
    int lastLv = 0;                // card level slot of the last draw
    std::vector<int> cardIndexes;  // indices drawn so far in this pair
};

// Draws one record of `list` and records it in `state`. Null (logged) when the drawn level has no record
// that may be offered; when only already offered records are left, one of them is offered again rather than
// drawing forever.
CardInfo* DrawRoadCard(CardList& list, const std::vector<float>& cardProbs, bool kgState,
                       CardDrawState& state);

}  // namespace cr
