/*
 * Runs the fail and win panels inside a whole game in this process and checks the state, cards,
 * coins and level their buttons leave behind. The fixture installs the host and the game, starts
 * the first scene and ticks the engine in steps of 1/60 s, so a wait is a count of frames, not
 * real time. A test puts the game in an end state, lets the panel appear and presses a button by
 * its path in the object tree.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui.h"
#include "runner/game_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_mediator.h"
#include "shell/panels/view_name.h"
#include "shell/startup/game_install.h"

using namespace cr;

namespace {

// The whole game in this process, waiting at the first level.
struct Results : testing::Test {
    eng::Context ctx;
    // A new prefs object is installed for each test, and both it and the host are in place before
    // InstallGame and the first scene run.
    Results() {
        ctx.log().SetEcho(false);
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        eng::HostSettings host;
        host.channel = "none";
        eng::InstallHost(std::make_unique<eng::DesktopHost>(host));
        InstallGame(ctx);
        ctx.scenes().BeginApplication(kFirstScene);
        Wait(6);
    }
    void Wait(float seconds) {
        // Adding a half before the cast rounds to the nearest frame: 0.05 s is 3 ticks, 1.3 s is
        // 78.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) ctx.engine().Tick(1.f / 60);
    }
    GameManager& gm() { return *GameManager::Instance(); }
    bool Shown(const char* panel) {
        auto* m = dynamic_cast<ViewMediator*>(
            GameFacade::Instance().RetrieveMediator(std::string(panel) + "Mediator"));
        return m && m->IsShown();
    }
    // Invokes onClick directly, with no pointer input. A failed ASSERT leaves just this helper;
    // the calling test runs on.
    void Press(const std::string& path) {
        auto* g = eng::GameObject::FindByPath(path, false);
        ASSERT_NE(g, nullptr) << path;
        auto* b = g->GetComponent<eng::Button>();
        ASSERT_NE(b, nullptr) << path;
        b->onClick.Invoke();
        Wait(0.05f);
    }
    // The state is set before the panel shows because the outcome of a revive depends on it:
    // RunningOver leads to Running, BattleOver and Over to BattleReadiness.
    void FailWith(GameState s) {
        gm().gameState = s;
        GameFacade::ShowView(ViewName::FinishFailPanel);
        Wait(0.1f);
        ASSERT_TRUE(Shown(ViewName::FinishFailPanel));
    }
    static constexpr const char* kRevive = "Canvas/3/FinishFailPanel/Window/ReviveBtn";
};

}  // namespace

TEST_F(Results, ReviveAfterARoadFailureRunsOn) {
    FailWith(GameState::RunningOver);
    Press(kRevive);
    EXPECT_FALSE(Shown(ViewName::FinishFailPanel));
    Wait(1.3f);
    EXPECT_EQ(gm().gameState, GameState::Running);
}

TEST_F(Results, ReviveAfterALostBattleOrTooFewCardsPreparesTheBattleAgain) {
    for (GameState s : {GameState::BattleOver, GameState::Over}) {
        FailWith(s);
        Press(kRevive);
        EXPECT_EQ(gm().gameState, GameState::BattleReadiness) << ToString(s);
    }
}

TEST_F(Results, ReviveFromOverFillsTheCollectionUpToThreeCards) {
    auto& data = DataManager::Instance();
    ASSERT_EQ(data.GetCardAllCount(), 0);
    // One card to start with, so the revive has to add two, not three.
    data.SetCardCount(101, 1);
    FailWith(GameState::Over);
    Press(kRevive);
    EXPECT_EQ(data.GetCardAllCount(), 3);
}

TEST_F(Results, HomeRestartsTheLevelBehindTheTransition) {
    FailWith(GameState::RunningOver);
    Press("Canvas/3/FinishFailPanel/Window/HomeBtn");
    EXPECT_FALSE(Shown(ViewName::FinishFailPanel));
    Wait(1.2f);
    EXPECT_EQ(gm().gameState, GameState::InitCompete);
}

TEST_F(Results, WinAdvancesTheLevelAndCreditsTheCoins) {
    auto& data = DataManager::Instance();
    const int coins = data.GetPlayerData().coins;
    gm().ShowWinResult();
    EXPECT_EQ(gm().gameState, GameState::Over);
    Wait(1.1f);
    ASSERT_TRUE(Shown(ViewName::FinishSuccessPanel));
    // The level has already advanced when the panel shows; the 20 coins come with the button.
    EXPECT_EQ(data.GetPlayerData().Lv, 1);
    Press("Canvas/3/FinishSuccessPanel/Window/SkipBtn");
    EXPECT_EQ(data.GetPlayerData().coins, coins + 20);
    Wait(2.5f);
    EXPECT_FALSE(Shown(ViewName::FinishSuccessPanel));
    EXPECT_EQ(gm().gameState, GameState::InitCompete);  // level index 1: the next runner level
}
