#pragma once
// Chooses and creates the content of each straight road block slot of a level.
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace cr {

class RoadBlockType;

struct RoadBlockChoice {
    int row = 0;       // 0 ordinary, 1 early (Money), 2 first (Rich), 3 early and first (coin toss)
    std::string path;  // template path of the content
};

// The content of the straight slot with road index `i` at level index `lv`.
RoadBlockChoice ChooseRoadBlock(int lv, int i, eng::Random& random);

// Walks the slots in road order (corners count for the index but stay empty), creates each straight
// slot's content at the slot's origin with no rotation; a content that cannot be created is logged
// and its slot stays empty. Answers the choices made, in slot order (corners give an empty path).
std::vector<RoadBlockChoice> FillRoadBlocks(const std::vector<RoadBlockType*>& slots, int lv);

}  // namespace cr
