/*
 * Boots the whole game for a test and gives ceremony tests short ways to run time, reach the chest
 * overlay and count what happened. The constructor ticks until the game manager reports
 * InitCompete; a test then calls Start to begin a ceremony and OpenChest to tap through to the
 * reward. Wait and WaitFor move the engine in steps of 1/60 s. Callback runs and achieved task
 * names gather in members that a test reads afterwards.
 */
#pragma once
// The whole game in a test process, at the runner's first level, with the chest area of the scene, the
// chest overlay's buttons at hand, and a counter of the ceremony's callback.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "runner/chest/chest_area_manager.h"
#include "runner/chest/chest_panel_mediator.h"
#include "runner/chest/chest_panel_view.h"
#include "runner/game_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/startup/game_install.h"

namespace crtest {

class ChestFixture : public testing::Test {
protected:
    // Preferences and host go in before InstallGame, so the game finds them from its first step.
    // The seed is set before the ticks below, which keeps later draws repeatable.
    explicit ChestFixture(float videoSeconds = 5) {
        ctx.log().SetEcho(false);
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        eng::HostSettings host;
        host.channel = "none";
        host.videoSeconds = videoSeconds;
        eng::InstallHost(std::make_unique<eng::DesktopHost>(host));
        cr::InstallGame(ctx);
        ctx.scenes().BeginApplication(cr::kFirstScene);
        ctx.random().Seed(7);
        WaitFor(
            [] {
                return cr::GameManager::Instance() &&
                       cr::GameManager::Instance()->gameState == cr::GameState::InitCompete;
            },
            10);
        // The listener is bound to an object kept across scene loads, so tasks are still recorded
        // after a scene reload.
        auto& owner = *eng::GameObject::Create("TaskRecorder");
        eng::DontDestroyOnLoad(&owner);
        cr::EventManager::Instance().AddEventListener<std::string, int>(
            cr::EventName::AchieveTask,
            cr::Listener<std::string, int>::Bound(&owner, this,
                                                  [this](std::string task, int) { tasks.push_back(task); }));
    }

    void Wait(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.3 s gives 18 ticks even if the float
        // product falls just under 18.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) ctx.engine().Tick(1.f / 60);
    }
    // Ticks until `done` holds; false after `seconds`.
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            ctx.engine().Tick(1.f / 60);
        }
        // One more check after the last tick, so a condition that comes true on that tick still
        // counts.
        return done();
    }

    cr::DataManager& D() { return cr::DataManager::Instance(); }
    cr::PlayerDataModel& Player() { return D().GetPlayerData(); }
    cr::ChestAreaManager& Chest() { return *cr::ChestAreaManager::Instance(); }
    // Null while no such mediator is registered; PanelShown allows for that, while Panel needs the
    // mediator to exist.
    cr::ChestPanelMediator* Mediator() {
        return dynamic_cast<cr::ChestPanelMediator*>(
            cr::GameFacade::Instance().RetrieveMediator(cr::ChestPanelMediator::NAME));
    }
    cr::ChestPanelView& Panel() { return *dynamic_cast<cr::ChestPanelView*>(Mediator()->view()); }
    bool PanelShown() { return Mediator() && Mediator()->IsShown(); }
    static bool Shown(eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(eng::GameObject* g) { return g && g->activeInHierarchy(); }
    eng::DesktopHost& Host() { return dynamic_cast<eng::DesktopHost&>(eng::Host()); }

    void Start(int keys, int chestsOpened) {
        Player().keys = keys;
        Player().chestOpenNum = chestsOpened;
        Chest().Init([this] { ++callbackRuns; });
    }
    // From the start to the reward on display, through the tap.
    void OpenChest() {
        // A failed ASSERT here leaves OpenChest but not the calling test, which goes on to its
        // next line.
        ASSERT_TRUE(WaitFor([this] { return PanelShown() && Shown(Panel().tapToUnLock.get()); }, 5))
            << "the chest never waited for the tap";
        Panel().tapToUnLock->onClick.Invoke();
        ASSERT_TRUE(WaitFor([this] { return Shown(Panel().claim.get()); }, 6)) << "no claim button";
    }
    int Cards(int level) {
        int n = 0;
        // The hundreds of a card id are its level: id 203 counts towards level 2.
        for (auto& c : D().cardDataList.data)
            if (c.id / 100 == level) n += c.count;
        return n;
    }
    int Tasks(const std::string& name) const {
        return static_cast<int>(std::count(tasks.begin(), tasks.end(), name));
    }

    eng::Context ctx;
    int callbackRuns = 0;
    std::vector<std::string> tasks;
};

}  // namespace crtest
