#pragma once
// What the front-end panel tests share: the menu's path and the tutorial flags of a player past every
// tutorial, who finds the menu's side buttons shown.
#include <initializer_list>
#include <string>
#include <utility>

namespace crtest {

inline const std::string kMenu = "Canvas/0/MenuPanel/";
inline constexpr std::initializer_list<std::pair<const char*, int>> kNoTutorials = {
    {"GuideGame", 0}, {"GuideArc1", 0}, {"GuideArc4", 0}, {"GuideFail", 0}};

}  // namespace crtest
