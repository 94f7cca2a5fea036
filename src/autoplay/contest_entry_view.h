#pragma once
// The arcade's contest spot read from the state answer (the typed view holds the same, driver_view.h).
#include <nlohmann/json.hpp>

#include "platform/app/driver_view.h"

namespace cr::autoplay {

using eng::view::ContestEntryView;
using eng::view::ContestTier;

// Reads `state.arcade.cardGame` (absent: not known).
ContestEntryView ParseContestEntry(const nlohmann::json& arcade);

}  // namespace cr::autoplay
