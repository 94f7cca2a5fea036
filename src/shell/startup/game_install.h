#pragma once
// Puts the game into an engine context: its scenes, panel templates, panel mediators, the start-up
// hook and the values the automation driver reports.
namespace eng {
class Context;
}

namespace cr {

// The scene a launch begins with before the start-up hook sends it through the launch notice.
inline constexpr const char* kFirstScene = "Game";

void InstallGame(eng::Context& ctx);

}  // namespace cr
