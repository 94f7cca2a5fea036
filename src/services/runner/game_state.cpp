/*
 * Turns a game state into its enumerator's name, a string literal that the caller must not free.
 */
#include "services/runner/game_state.h"

namespace cr {

const char* ToString(GameState s) {
    switch (s) {
        case GameState::UnInit:
            return "UnInit";
        case GameState::InitCompete:
            return "InitCompete";
        case GameState::Pause:
            return "Pause";
        case GameState::RunningOver:
            return "RunningOver";
        case GameState::BattleOver:
            return "BattleOver";
        case GameState::Over:
            return "Over";
        case GameState::Running:
            return "Running";
        case GameState::BattleReadiness:
            return "BattleReadiness";
        case GameState::Battle:
            return "Battle";
    }
    // Reached only by a number cast to GameState that matches no enumerator, such as 9, which then
    // reads as UnInit.
    return "UnInit";
}

}  // namespace cr
