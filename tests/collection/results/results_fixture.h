#pragma once
// The whole game in this process, waiting at the first level, with rewarded videos that wait for the
// test to watch or close them.
#include <gtest/gtest.h>

#include "../../support/game_in_process.h"
#include "collection/results/finish_fail_panel_mediator.h"
#include "collection/results/finish_success_panel_mediator.h"
#include "services/guide/guide_manager.h"
#include "shell/panels/view_name.h"

namespace crtest {

struct ResultsGame : testing::Test, cr::test::GameInProcess<eng::DesktopHost> {
    ResultsGame() : GameInProcess(cr::test::WithWaitingVideos()) {}
};

}  // namespace crtest
