#pragma once
// Kinds of road block slot: only straight slots receive content.
#include <cstdint>

namespace cr {

enum class BlockType : int32_t { Straight = 0, Corner = 1 };

}  // namespace cr
