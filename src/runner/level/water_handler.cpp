/*
 * Derives the theme index from the next boss and tints the water with that theme's colour once, at
 * the start.
 */
#include "runner/level/water_handler.h"

#include "data/config.h"
#include "data/data_manager.h"

namespace cr {

int CurrentThemeIndex() {
    const int n = static_cast<int>(Config::oceanColor.size());
    // The colour count is the divisor, so the list must not be empty; negative indices wrap as
    // well.
    return ((DataManager::GetNextBossSortIdx() % n) + n) % n;
}

void WaterHandler::Start() {
    if (waterMat) waterMat->SetColor("_Color", Config::oceanColor[static_cast<size_t>(CurrentThemeIndex())]);
}

}  // namespace cr
