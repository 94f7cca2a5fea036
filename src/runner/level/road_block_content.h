#pragma once
// The block contents "Road/RoadBlock/..." (10 ordinary, 9 "Money/", 6 "Rich/"): each is built from its JSON
// beside the tables (assets/Road/RoadBlock/...json), a list of item templates and local positions.
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace cr {

// Length of a block slot along the road (content lies in z 0..kBlockLength).
inline constexpr float kBlockLength = 20;

// Every block content path, in the order ordinary, Money, Rich.
std::vector<std::string> RoadBlockContentPaths();
// Creates under `root` the items the JSON at `path` lists; a bad entry is logged and skipped.
void BuildRoadBlockContent(eng::GameObject* root, const std::string& path);
void RegisterRoadBlockContents(eng::Resources& resources);

}  // namespace cr
