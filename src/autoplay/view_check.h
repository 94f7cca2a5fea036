#pragma once
// Tells where two readings of the runner scene differ: the typed view and the `state` answer must agree.
#include <string>

#include "platform/app/driver_view.h"

namespace cr::autoplay {

// The names of the fields that differ, joined by ", " (empty when the readings agree).
std::string Differences(const eng::view::State& a, const eng::view::State& b);

}  // namespace cr::autoplay
