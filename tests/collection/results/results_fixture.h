#pragma once
// The whole game in this process, waiting at the first level, with rewarded videos that wait for the
// test to watch or close them.
#include <gtest/gtest.h>

#include "collection/results/finish_fail_panel_mediator.h"
#include "collection/results/finish_success_panel_mediator.h"
#include "data/data_manager.h"
#include "frontend/guide_manager.h"
#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui.h"
#include "runner/game_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"
#include "shell/startup/game_install.h"

namespace crtest {

struct ResultsGame : testing::Test {
    eng::Context ctx;
    eng::DesktopHost* host = nullptr;

    ResultsGame() {
        ctx.log().SetEcho(false);
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        eng::HostSettings settings;
        settings.channel = "none";
        settings.videoSeconds = 30;
        auto h = std::make_unique<eng::DesktopHost>(settings);
        host = h.get();
        eng::InstallHost(std::move(h));
        cr::InstallGame(ctx);
        ctx.scenes().BeginApplication(cr::kFirstScene);
        Wait(6);
    }
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) ctx.engine().Tick(1.f / 60);
    }
    cr::GameManager& gm() { return *cr::GameManager::Instance(); }
    cr::DataManager& data() { return cr::DataManager::Instance(); }
    std::string scene() { return ctx.scenes().GetActiveScene().name(); }
    template <class M>
    M& Mediator() {
        auto* m = dynamic_cast<M*>(cr::GameFacade::Instance().RetrieveMediator(M::NAME));
        EXPECT_NE(m, nullptr);
        return *m;
    }
    bool Shown(const char* panel) {
        auto* m = dynamic_cast<cr::ViewMediator*>(
            cr::GameFacade::Instance().RetrieveMediator(std::string(panel) + "Mediator"));
        return m && m->IsShown();
    }
    // Presses a button as the player would: nothing when it is hidden or not interactable.
    bool Press(eng::Button* b) {
        if (!b || !b->gameObject()->activeInHierarchy() || !b->IsInteractable()) return false;
        b->onClick.Invoke();
        return true;
    }
    void Watch() {
        ASSERT_TRUE(host->videoShowing());
        host->SkipVideo();
    }
    void Close() {
        ASSERT_TRUE(host->videoShowing());
        host->CancelVideo();
    }
};

}  // namespace crtest
