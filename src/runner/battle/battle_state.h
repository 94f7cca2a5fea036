#pragma once
// The battle as the automation driver reports it: layout, lanes, boss slots, the held card, the enemy
// cards, and canvas points (1080 x 1920, origin bottom-left) of every hand card and slot for pointer drags.
#include <nlohmann/json.hpp>

#include "platform/app/driver_view.h"

namespace cr {

class GameManager;

void AddBattleState(nlohmann::ordered_json& runner, GameManager& gm);
// The same hand, slots and enemy cards in the driver's typed view.
void FillBattleView(eng::view::State& view, GameManager& gm);

}  // namespace cr
