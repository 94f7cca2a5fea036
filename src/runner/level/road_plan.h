#pragma once
// The shape of a road layout worked out from its designer numbers (assets/Road/RoadType_N.json): the
// centre line as spline control points, the block slots in road order and the places along the road
// of the start, the end-of-road volumes and the battle place.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"
#include "runner/level/block_type.h"

namespace cr {

// A point on the centre line with the heading there (degrees about +y; 0 runs along +z, 90 along +x).
struct RoadFrame {
    eng::Vector3 pos{0};
    float yaw = 0;
    float distance = 0;  // along the road from the start
    eng::Vector3 forward() const;
    eng::Vector3 right() const;
};

struct RoadSlotPlan {
    BlockType type = BlockType::Straight;
    RoadFrame at;  // where the slot begins
    float length = 0;
};

struct RoadPlan {
    std::vector<eng::Vector3> points;  // control points, the first one is the start
    std::vector<RoadSlotPlan> slots;   // in road order
    float length = 0;
    RoadFrame start, finish, fight, end;
    eng::Vector3 boundsMin{0}, boundsMax{0};
};

// Segments: {"straight": blocks} or {"turn": degrees (positive turns right), "radius": r}; "leadIn" is the
// straight before the first segment, "runOut" the straight after the last one, with the finish volume
// "finish" and the fight volume "fight" road units before the end. Bad numbers fall back to defaults
// and are reported in `problems`.
RoadPlan PlanRoad(const nlohmann::json& layout, std::vector<std::string>* problems = nullptr);

}  // namespace cr
