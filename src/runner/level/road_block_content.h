#pragma once
// The block contents "Road/RoadBlock/..." (10 ordinary, 9 "Money/", 6 "Rich/"): each is built from its JSON
// beside the tables (assets/Road/RoadBlock/...json), a list of item templates and local positions.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace cr {

// Length of a block slot along the road (content lies in z 0..kBlockLength).
inline constexpr float kBlockLength = 20;

struct RoadBlockItem {
    std::string item;  // template path
    eng::Vector3 pos{0};
    float yaw = 0;
};

// Every block content path, in the order ordinary, Money, Rich.
std::vector<std::string> RoadBlockContentPaths();
// The items a block content lists: {"items": [{"item": path, "pos": [x, y, z], "yaw": degrees}, ...]}. An
// entry that is not so is skipped and reported in `problems`, as is a content with no item list.
std::vector<RoadBlockItem> ReadRoadBlock(const nlohmann::json& content, std::vector<std::string>* problems);
// Creates under `root` the items the JSON at `path` lists; a bad entry is logged and skipped.
void BuildRoadBlockContent(eng::GameObject* root, const std::string& path);
void RegisterRoadBlockContents(eng::Resources& resources);

}  // namespace cr
