#pragma once
// What a player sees of the road in front of the runner, for the driver's state: the items within reach
// ahead, nearest first, each with its distance along the road, its extent across it (in the steering
// offset's units, -2..2 being reachable) and what it is (money, a key, a card with its price, a trap).
// A trap's extent is where the runner's middle can be hit: its whole turn and sweep, widened by the
// runner's radius, so a runner whose offset lies outside it is never touched.
//
// The driver asks for it on every look of a bot, so it is kept as the runner moves: an item's place along
// the road is searched on the spline once and kept while the item, the spline and its placement stay as
// they were (the search gives the same answer for the same inputs, so a kept one is exact).
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/driver_view.h"
#include "platform/spline/spline.h"
#include "runner/road_holders.h"
#include "runner/road_volumes.h"

namespace eng {
class Collider;
}

namespace cr {

class LevelHandler;

class RoadAhead {
public:
    // Items whose middle lies from 1.5 road units behind the runner to `range` ahead.
    std::vector<eng::view::RoadItem> Items(const LevelHandler& level, double range);
    // The items as the state answer lists them.
    static nlohmann::ordered_json ToJson(const std::vector<eng::view::RoadItem>& items);

private:
    // Where a volume's middle lies on the spline, for that middle, spline shape and placement.
    struct Place {
        eng::Vector3 center;
        eng::Matrix4 splineToWorld;
        uint64_t splineVersion = 0;
        const eng::SplineComputer* spline = nullptr;
        double distance = 0;
        eng::SplineSample sample;
        unsigned seen = 0;  // the last look that used it
    };
    const Place& PlaceOf(const eng::Collider& volume, const eng::Vector3& center,
                         const eng::SplineComputer& s, const eng::Matrix4& splineToWorld);

    RoadVolumes volumes_;
    RoadHolders holders_;
    std::unordered_map<const eng::Collider*, Place> places_;
    unsigned look_ = 0;
};

}  // namespace cr
