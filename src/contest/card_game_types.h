#pragma once
// The contest's enumerations; their numbers are fixed.
namespace cr {

enum class CardGameState {
    WAITING = 0,
    SELECTED = 1,
    OPPONENTINFO = 2,
    PLAYERROUND = 3,
    OPPONENTROUND = 4,
    RESULT = 5,
    NONE = 6
};
enum class CardGameResult { WIN = 0, TIE = 1, FAIL = 2 };
enum class CharacterType { Player = 0, Opponent = 1 };
// A table card lies as dealt (FRONT) or was flipped by the last slap (REVERSE).
enum class GAMECARD_STATE { FRONT = 0, REVERSE = 1 };

const char* ToString(CardGameState s);
const char* ToString(CardGameResult r);
const char* ToString(CharacterType t);

}  // namespace cr
