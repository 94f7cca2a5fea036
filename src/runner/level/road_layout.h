#pragma once
// The five road layouts "Road/RoadType_0" to "_4": each is built from its numbers in
// assets/Road/RoadType_N.json into a LevelHandler with every reference it needs.
namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace cr {

inline constexpr int kRoadLayoutCount = 5;

void BuildRoadLayout(eng::GameObject* root, int layout);
// The layouts, the block contents, the theme road tiles and the road's item templates.
void RegisterRoadTemplates(eng::Resources& resources);

}  // namespace cr
