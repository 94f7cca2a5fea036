#pragma once
// The whole game in this process for panel tests, waiting at the first level: an in-memory save seeded
// by the test and a test host that records every call and answers videos only when the test delivers
// the reward.
#include <initializer_list>
#include <string>
#include <utility>

#include "game_in_process.h"
#include "platform/host/test_host.h"

namespace cr::test {

struct GameRun : GameInProcess<eng::TestHost> {
    // `prefs` are stored before the launch (the tutorial flags, ...), `playerData` as "PlayerData".
    explicit GameRun(std::initializer_list<std::pair<const char*, int>> prefs = {},
                     const std::string& playerData = "")
        : GameInProcess(Start(prefs, playerData)) {}

private:
    static GameStart Start(std::initializer_list<std::pair<const char*, int>> prefs,
                           const std::string& playerData) {
        GameStart start;
        for (auto& [key, v] : prefs) start.prefs.emplace_back(key, v);
        start.playerData = playerData;
        start.settle = 2.5f;  // loading, the reload of "Game" and the level build
        return start;
    }
};

}  // namespace cr::test
