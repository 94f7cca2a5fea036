#pragma once
// The whole game in this process, past the first level's tutorial and waiting at the menu, with
// rewarded videos that wait for the test to watch or close them.
#include <gtest/gtest.h>

#include "../../support/game_in_process.h"
#include "collection/roster/player_list_panel.h"
#include "collection/roster/player_upgrade_panel.h"
#include "services/guide/guide_manager.h"
#include "shell/panels/view_name.h"

namespace crtest {

struct RosterGame : testing::Test, cr::test::GameInProcess<eng::DesktopHost> {
    RosterGame()
        : GameInProcess(cr::test::WithWaitingVideos({{"GuideGame", 0}, {"GuideArc1", 0}, {"GuideArc4", 0}})) {
    }
    cr::GuideManager& guide() { return *cr::GuideManager::Instance(); }

    // Opens a panel as the menu does and lets its opening play out.
    template <class M>
    M& Open(const char* panel, float seconds = 2) {
        cr::GameFacade::ShowView(panel);
        Wait(seconds);
        EXPECT_TRUE(Shown(panel));
        return Mediator<M>();
    }
};

}  // namespace crtest
