#pragma once
// The contest scene "CardGame", made in code: a cosy room, the card table with its slots, the player and
// the four opponents (one shown per tier), the camera and the light, and the controller.
#include "platform/core/core.h"

namespace cr {

class CardGameMgr;

namespace contest {

// Where the table's felt lies, and the height the cards rest at.
inline constexpr float kFeltTop = 0.7f;
inline constexpr float kCardRest = kFeltTop + 0.012f;

// Builds the room and the table (card_game_room.cpp); answers the table, which a slap shakes.
eng::Transform* BuildRoom();
// Builds everything of the scene into the active scene; answers the controller.
CardGameMgr* BuildCardGameScene();

}  // namespace contest
}  // namespace cr
