#pragma once
// What a level index decides before the level is built: its road layout and the weights of the card
// levels offered on the road.
#include <string>
#include <vector>

namespace cr {

// "RoadType_1" for the first three levels, "RoadType_0" on every level index 3 mod 5, otherwise one of
// "RoadType_2" to "RoadType_4" drawn from the game's random source.
std::string RoadLayoutFor(int lv);

// Five weights in percent for road cards of levels 1 to 5: only level-2 cards up to level index 3, the
// progression rules' chances after that.
std::vector<float> CardProbsForLevel(int lv);

// "当前卡片几率：" followed by each weight and "%".
std::string CardProbsLogLine(const std::vector<float>& probs);

}  // namespace cr
