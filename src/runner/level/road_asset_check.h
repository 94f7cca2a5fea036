#pragma once
// The shipped road files checked before the game starts, so a damaged one is refused with its name
// instead of failing (or overflowing the stack) when a level first builds it.
#include <string>
#include <vector>

namespace eng {
class Resources;
}  // namespace eng

namespace cr {

// What is wrong with the road layouts and block contents, one line each naming the file; empty when every
// one builds as it stands.
std::vector<std::string> CheckRoadAssets(eng::Resources& resources);

}  // namespace cr
