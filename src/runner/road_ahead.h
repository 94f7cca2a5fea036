#pragma once
// What a player sees of the road in front of the runner, for the driver's state: the items within reach
// ahead, nearest first, each with its distance along the road, its extent across it (in the steering
// offset's units, -2..2 being reachable) and what it is (money, a key, a card with its price, a trap).
// A trap's extent is where the runner's middle can be hit: its whole turn and sweep, widened by the
// runner's radius, so a runner whose offset lies outside it is never touched.
#include <nlohmann/json.hpp>

namespace cr {

class LevelHandler;

// Items whose middle lies from 1.5 road units behind the runner to `range` ahead.
nlohmann::ordered_json RoadAhead(const LevelHandler& level, double range);

}  // namespace cr
