#pragma once
// The whole game in a bench's process, as a player starts it: the save in memory holding the preference
// values given, the desktop host on no channel, the game installed and its first scene begun, every random
// draw seeded with 3.
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/core/core.h"
#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "shell/startup/game_install.h"

namespace bench {

inline void StartGame(eng::Context& ctx, std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    ctx.log().SetEcho(false);
    eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
    for (auto [key, value] : prefs) eng::PlayerPrefs::SetInt(key, value);
    eng::HostSettings host;
    host.channel = "none";
    eng::InstallHost(std::make_unique<eng::DesktopHost>(host));
    cr::InstallGame(ctx);
    ctx.scenes().BeginApplication(cr::kFirstScene);
    ctx.random().Seed(3);
}

}  // namespace bench
