#pragma once
// What the driver's `state` shows of the contest screen, so scripts and the autoplay bot can press its
// buttons and time a tap against the force meter.
#include <nlohmann/json.hpp>

namespace cr {

class CardGamePanelView;

// `panel`: the sub-panel on top, the grid cards (id, available and owned copies, path, pickable, visible
// in the scrolled window, canvas point) and that window, the stake slots, the paths of the buttons now
// usable; null entries for buttons not shown.
nlohmann::ordered_json ContestPanelState(const CardGamePanelView& v);
// `meter`: the hand's position (0 to 500), the zone under it ("green", "yellow" or "none") and its
// force, the direction, the step, and both zones as [low, high) ranges of the hand's position.
nlohmann::ordered_json ContestMeterState(const CardGamePanelView& v);

}  // namespace cr
