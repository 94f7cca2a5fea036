#pragma once
// The whole game in this process, sent into the arcade scene with a record the test chose: the avatar,
// the pile, the panel and a few moves of a player.
#include <gtest/gtest.h>

#include <functional>

#include "../support/game_in_process.h"
#include "arcade/arcade_idle_manager.h"
#include "arcade/arcade_idle_panel_mediator.h"
#include "arcade/arcade_idle_panel_view.h"
#include "services/guide/guide_manager.h"
#include "shell/panels/view_name.h"

namespace cr::test {

struct ArcadeGame : testing::Test, GameInProcess<eng::DesktopHost> {
    ArcadeGame() : GameInProcess(Start()) {}
    explicit ArcadeGame(const GameStart& start) : GameInProcess(start) {}
    static GameStart Start() {
        GameStart start;
        start.seed = 7;
        start.settle = 3;
        return start;
    }

    // Tests of the yard's own rules meet it as a player past its tutorials does; the guide's tests set
    // the flags they lead from and clear this.
    bool tutorialsDone = true;

    // Loads the arcade with the record as `set` leaves it.
    void Enter(const std::function<void(ArcDataModel&)>& set = {}) {
        if (set) set(data().arcData);
        if (tutorialsDone) {
            GuideManager& g = *GuideManager::Instance();
            g.guide_Arc1 = g.guide_Arc2 = g.guide_Arc3 = g.guide_Arc4 = false;
        }
        ctx.scenes().LoadScene("ArcadeIdle");
        Wait(0.1f);
        ASSERT_NE(Manager(), nullptr);
    }
    ArcadeIdleManager* Manager() { return ArcadeIdleManager::Instance(); }
    ArcPlayerController& Avatar() { return *Manager()->playerController; }
    ArcadeIdlePanelView& Panel() { return *Mediator<ArcadeIdlePanelMediator>().View(); }
    // Puts the avatar in the middle of the main pile's zone (the zone reacts from the next fixed step).
    void StandOnPile() { Teleport(Manager()->sellItemCollectPointCard->transform()->position()); }
    void StandAway() { Teleport({0, 0, -6}); }
    void Teleport(eng::Vector3 at) { Avatar().transform()->SetPosition({at.x, 0, at.z}); }
    // Waits until `done` holds, at most `seconds`; answers the game time it took (-1: never).
    float WaitFor(const std::function<bool()>& done, float seconds) {
        const double start = ctx.time().time();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return static_cast<float>(ctx.time().time() - start);
            ctx.engine().Tick(1.f / 60);
        }
        return done() ? static_cast<float>(ctx.time().time() - start) : -1;
    }
};

}  // namespace cr::test
