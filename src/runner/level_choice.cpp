/*
 * Picks the road layout and card weights from the level index, with fixed choices for the early
 * levels.
 */
#include "runner/level_choice.h"

#include <sstream>

#include "data/data_manager.h"
#include "platform/core/core.h"

namespace cr {

std::string RoadLayoutFor(int lv) {
    if (lv <= 2) return "RoadType_1";
    // Catches 3, 8, 13 and so on. The draw below excludes its upper bound, giving 2, 3 or 4.
    if (lv % 5 == 3) return "RoadType_0";
    return "RoadType_" + std::to_string(eng::Context::Current().random().Range(2, 5));
}

std::vector<float> CardProbsForLevel(int lv) {
    if (lv <= 3) return {0, 100, 0, 0, 0};
    return DataManager::GetCardProbs();
}

std::string CardProbsLogLine(const std::vector<float>& probs) {
    std::ostringstream line;
    line << "当前卡片几率：";
    for (float p : probs) line << p << "%";
    return line.str();
}

}  // namespace cr
