#pragma once
// What surrounds a road: the start gate, the finish line, islands in the water, the water itself and the
// nine boss-place decorations (one per theme).
#include "platform/core/core.h"
#include "runner/level/road_plan.h"

namespace cr::scenery {

void StartGate(eng::Transform* parent, const RoadFrame& at);
void FinishLine(eng::Transform* parent, const RoadFrame& at);
// Small islands beside the straight slots, placed the same way every time (no game random is drawn).
void Islands(eng::Transform* parent, const RoadPlan& plan);
// A water plane under the whole road, with its WaterHandler.
void Water(eng::Transform* parent, const RoadPlan& plan);
// The decoration of theme `theme` around a battle deck (local z 0 at the road's end, +z ahead).
void BossPlaceDecor(eng::Transform* parent, int theme);

}  // namespace cr::scenery
