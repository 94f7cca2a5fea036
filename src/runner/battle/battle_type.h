#pragma once
// The layouts of a battle place.
#include <cstdint>

namespace cr {

enum class BattleType : int32_t { OneLine = 0, TwoLine = 1, ThreeLine = 2, CrossLine = 3 };

}  // namespace cr
