/*
 * Runs the numbers of every layout and block content through the readers the road is built with,
 * passing a problem list, and collects what they report without creating an object.
 */
#include "runner/level/road_asset_check.h"

#include <nlohmann/json.hpp>

#include "platform/resources/resources.h"
#include "runner/level/road_block_content.h"
#include "runner/level/road_layout.h"
#include "runner/level/road_plan.h"

namespace cr {

std::vector<std::string> CheckRoadAssets(eng::Resources& resources) {
    std::vector<std::string> out;
    auto check = [&](const std::string& path, auto&& read) {
        auto json = resources.LoadJson(path);
        // Returning the void push_back ends the check of this file only, so json is dereferenced
        // below only when it loaded and the remaining files still get their turn.
        if (!json) return out.push_back(path + " is missing or not JSON");
        std::vector<std::string> problems;
        read(*json, &problems);
        for (const auto& p : problems) out.push_back(path + ": " + p);
    };
    for (int n = 0; n < kRoadLayoutCount; ++n)
        check("Road/RoadType_" + std::to_string(n),
              [](const nlohmann::json& j, std::vector<std::string>* p) { PlanRoad(j, p); });
    for (const auto& path : RoadBlockContentPaths())
        check(path, [](const nlohmann::json& j, std::vector<std::string>* p) { ReadRoadBlock(j, p); });
    return out;
}

}  // namespace cr
