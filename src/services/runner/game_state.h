#pragma once
// The runner's state machine values.
#include <cstdint>

namespace cr {

enum class GameState : int32_t {
    UnInit = 0,
    InitCompete = 1,
    Pause = 2,
    RunningOver = 3,
    BattleOver = 4,
    Over = 5,
    Running = 6,
    BattleReadiness = 7,
    Battle = 8,
};

const char* ToString(GameState s);

}  // namespace cr
