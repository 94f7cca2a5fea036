/*
 * Launches the game to its menu and checks what the menu shows for a given save and what its
 * buttons set in motion. The tests seed prefs and player data through GameRun, act by click, bus
 * event or facade notice, and then read back panels, camera, host calls and gameState. Two rules
 * recur. Opening a panel from the menu pauses the runner, and the start button works again only
 * from InitCompete. The character panels hide the side buttons, and the MenuButtonState event
 * brings them back, animated, so checks on them need a wait first.
 */
#include <gtest/gtest.h>

#include "../support/game_run.h"
#include "data/data_manager.h"
#include "frontend/menu/menu_panel_mediator.h"
#include "menu_fixture.h"
#include "runner/camera/g_cam_manager.h"
#include "runner/game_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"
#include "shell/widgets/ui_particle_burst.h"

using namespace cr;
using cr::test::GameRun;

namespace {

using crtest::kMenu;
using crtest::kNoTutorials;

// Paths below kMenu, spelled exactly as the objects are named. SideButtons compares its tallies
// with a literal 6, so a new entry here needs that number changed as well.
const char* const kSideButtons[] = {"LeftButtons/KakuBtn",           "LeftButtons/MissionBtn",
                                    "LeftButtons/CardFrameBtn",      "RightButtons/ArcadeIdleBtn",
                                    "RightButtons/PlayerUpgrageBtn", "RightButtons/PlayerListBtn"};

// Every side button active at full width (true), or every one switched off (false); "mixed" otherwise.
std::string SideButtons(GameRun& run) {
    int shown = 0, hidden = 0;
    for (const char* b : kSideButtons) {
        eng::GameObject* g = run.At(kMenu + b);
        // The width counts because the buttons animate: one that is active at half width enters
        // neither tally, and the result is "mixed". activeSelf ignores the parents, so hiding the
        // whole menu does not make its buttons count as hidden.
        if (g->activeSelf() && g->transform()->localScale().x > 0.99f) ++shown;
        if (!g->activeSelf()) ++hidden;
    }
    return shown == 6 ? "shown" : hidden == 6 ? "hidden" : "mixed";
}

// The facade returns the base mediator type; the cast is needed to reach Set_MenuButtonState, and
// gives null if the registered mediator is of another type.
MenuPanelMediator* Menu() {
    return dynamic_cast<MenuPanelMediator*>(GameFacade::Instance().RetrieveMediator(MenuPanelMediator::NAME));
}

}  // namespace

TEST(MenuPanel, TutorialStateDecidesTheHintsTheSideButtonsAndTheHostState) {
    struct Case {
        const char* what;
        // Stored as prefs before the launch. In the flags 1 means the tutorial is still to come
        // and 0 that it is done; index is the step reached in the runner tutorial. g1 and g2 are
        // the expected states of the two hints.
        int game, index, arc1, arc4, fail;
        bool g1, g2;
        const char* side;
    };
    // From the fourth row on, each row clears just one more flag than the row above, so a changed
    // result can be put down to that flag.
    const Case cases[] = {
        {"new player", 1, 0, 1, 1, 1, true, false, "hidden"},
        {"second runner step", 1, 1, 1, 1, 1, false, true, "shown"},
        {"arcade tutorial next", 0, 0, 1, 1, 1, false, true, "shown"},
        {"last arcade step pending", 0, 0, 0, 1, 1, false, false, "hidden"},
        {"fail tutorial pending", 0, 0, 0, 0, 1, false, false, "hidden"},
        {"no tutorial", 0, 0, 0, 0, 0, false, false, "shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built inside the loop, so each case launches anew with its own empty in-memory prefs and
        // nothing carries over.
        GameRun run({{"GuideGame", c.game},
                     {"GuideIndex", c.index},
                     {"GuideArc1", c.arc1},
                     {"GuideArc4", c.arc4},
                     {"GuideFail", c.fail}});
        ASSERT_TRUE(run.Shown(ViewName::MenuPanel));
        EXPECT_TRUE(run.Shown(ViewName::EnvUI));
        EXPECT_EQ(run.At(kMenu + "Guided_1")->activeSelf(), c.g1);
        EXPECT_EQ(run.At(kMenu + "Guided_2")->activeSelf(), c.g2);
        EXPECT_EQ(SideButtons(run), c.side);
        ASSERT_EQ(run.host->CallCount("changeState"), 1);
        // The host records its calls of every kind in one list, so the state change is picked out
        // by name. Its argument must be 1, the menu's state, whichever tutorial is pending.
        for (auto& call : run.host->calls()) {
            if (call.method == "changeState") {
                EXPECT_EQ(eng::HostInt(call.args.at(0)), 1);
            }
        }
    }
}

TEST(MenuPanel, AnUpgradeRequestOpensTheUpgradePanelPausedWithoutAHostState) {
    GameRun run(kNoTutorials);
    ASSERT_EQ(SideButtons(run), "shown");
    // Has to be set before InitGame, which rebuilds the run and leads the menu to act on the
    // request.
    GameManager::Instance()->GoUpgradeView = true;
    GameManager::Instance()->InitGame();
    run.Wait(0.5f);
    // The request is used up once served; left set, it would open the upgrades again on the next
    // return to the menu.
    EXPECT_FALSE(GameManager::Instance()->GoUpgradeView);
    EXPECT_TRUE(run.Shown(ViewName::PlayerUpgradePanel));
    EXPECT_EQ(GCamManager::Instance()->ActiveCameraName(), "CMPlayerSkin");
    EXPECT_EQ(SideButtons(run), "hidden");
    int menuStates = 0;  // the upgrade panel tells the host its own screen; the menu's came only once
    for (auto& call : run.host->calls())
        if (call.method == "changeState" && eng::HostInt(call.args.at(0)) == 1) ++menuStates;
    // The one call comes from the launch; the return with an upgrade request must add none.
    EXPECT_EQ(menuStates, 1);
    // The upgrade panel's close brings the side buttons back.
    EventManager::Instance().EventTrigger(EventName::MenuButtonState);
    // 36 frames, enough for the buttons to grow back past the 0.99 width that SideButtons asks
    // for.
    run.Wait(0.6f);
    EXPECT_EQ(SideButtons(run), "shown");
}

TEST(MenuPanel, TheLostLevelsTutorialReachesTheUpgradesBeforeTheLastArcadeTutorial) {
    // Level index 3 is lost while the fourth arcade tutorial waits for the next visit; the fail panel's
    // pointer sends the player to the upgrades, and the menu opens them instead of holding them back.
    GameRun run({{"GuideGame", 0},
                 {"GuideArc1", 0},
                 {"GuideArc2", 0},
                 {"GuideArc3", 0},
                 {"GuideArc4", 1},
                 {"GuideFail", 1}});
    // Secures the starting point: the pending GuideArc4 holds the side buttons back, so the
    // upgrade panel below opens in spite of it.
    ASSERT_EQ(SideButtons(run), "hidden");
    GuideManager::Instance()->guide_Upgrade = true;
    GameManager::Instance()->GoUpgradeView = true;
    GameManager::Instance()->InitGame();
    run.Wait(0.5f);
    EXPECT_TRUE(run.Shown(ViewName::PlayerUpgradePanel));
    EXPECT_FALSE(GameManager::Instance()->GoUpgradeView);
}

TEST(MenuPanel, RefreshShowsLevelCoinsAndTheMissionMarkerAlsoWhileHidden) {
    GameRun run(kNoTutorials, R"({"Lv":6,"coins":321})");
    // Lv counts from zero and the title from one, so a saved 6 reads as level 7.
    EXPECT_EQ(run.Text(kMenu + "LevelTitle/LevelText"), "第7关");
    EXPECT_EQ(run.Text(kMenu + "CoinBar/Text_Coins"), "321");
    auto& data = DataManager::Instance();
    ASSERT_FALSE(data.playerData.currentMissions.empty());
    // A reference into the live player data: the change to finish further down reaches the panel
    // without another lookup.
    auto& mission = data.playerData.currentMissions[0];
    mission.currentNum = mission.targetNum;
    mission.finish = true;  // claimed: nothing to collect
    GameFacade::HideView(ViewName::MenuPanel);
    data.playerData.Lv = 7;
    // 321 + 5 gives the 326 expected below. The menu is hidden by now, so the texts can only be
    // right if the notice is handled while it is off screen.
    data.UpdataCoins(5);
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
    EXPECT_EQ(run.Text(kMenu + "LevelTitle/LevelText"), "第8关");
    EXPECT_EQ(run.Text(kMenu + "CoinBar/Text_Coins"), "326");
    EXPECT_FALSE(run.At(kMenu + "LeftButtons/MissionBtn/MissionIndicator")->activeSelf());
    mission.finish = false;  // full progress, not yet claimed
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
    EXPECT_TRUE(run.At(kMenu + "LeftButtons/MissionBtn/MissionIndicator")->activeSelf());
    EXPECT_FALSE(run.Shown(ViewName::EnvUI));  // hidden with the menu
}

TEST(MenuPanel, VideoBonusDependsOnTheLevelAndComesOnlyInsideTheHostsCallback) {
    struct Case {
        int lv, reward;
    };
    // The amounts fit 200 plus 20 for every five levels reached: Lv 4 is the fifth level and gives
    // 220, Lv 9 the tenth and gives 240.
    for (Case c : {Case{0, 200}, Case{4, 220}, Case{9, 240}}) {
        SCOPED_TRACE(c.lv);
        GameRun run(kNoTutorials, R"({"Lv":)" + std::to_string(c.lv) + R"(,"coins":10})");
        EXPECT_EQ(run.Text(kMenu + "RewardBtn/Text_CoinReward"), "+" + std::to_string(c.reward));
        std::vector<int> obtained;
        // Only its address is used, as the listener's key; static keeps that address valid beyond
        // the loop body.
        static const int key = 0;
        EventManager::Instance().AddEventListener<std::string, int>(
            EventName::AchieveTask,
            Listener<std::string, int>::Bound(&run.ctx.root(), &key, [&](const std::string& task, int n) {
                // The event names its task in the first argument, so other tasks are filtered out
                // and only coin gains are collected.
                if (task == EventName::ObtainCoins) obtained.push_back(n);
            }));
        run.Click(kMenu + "RewardBtn");
        EXPECT_EQ(run.host->CallCount("openVideo"), 1);
        run.Wait(1);
        EXPECT_EQ(DataManager::GetCoins(), 10);  // no reward before the host says so
        // The reward is granted inside this call: the checks that follow run without a single
        // frame between. For Lv 0 the coins go from 10 to 210.
        run.host->Deliver("RewardSuccess");
        EXPECT_EQ(DataManager::GetCoins(), 10 + c.reward);
        EXPECT_EQ(run.Text(kMenu + "CoinBar/Text_Coins"), std::to_string(10 + c.reward));
        // One entry holding the gain, 200 for Lv 0, not the new total of 210.
        EXPECT_EQ(obtained, std::vector<int>{c.reward});
        EXPECT_NE(
            eng::PlayerPrefs::GetString("PlayerData").find("\"coins\":" + std::to_string(10 + c.reward)),
            std::string::npos);  // saved at once
        EXPECT_TRUE(run.Get<UIParticleBurst>(kMenu + "CoinBar/CoinFlash")->isPlaying());
        run.host->Deliver("RewardSuccess");  // a stray second message grants nothing more
        EXPECT_EQ(DataManager::GetCoins(), 10 + c.reward);
    }
}

TEST(MenuPanel, StartRunsTheLevelOnlyFromTheWaitingState) {
    GameRun run(kNoTutorials);
    run.Click(kMenu + "SetBtn");  // a menu panel opens: paused
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::Pause);
    EXPECT_TRUE(run.Shown(ViewName::SettingsPanel));
    // Closed without handing the runner back, as its back button would.
    GameFacade::HideView(ViewName::SettingsPanel);
    run.Wait(0.5f);
    run.Click(kMenu + "StartBtn");
    // The log line proves that the press reached the button, so the unchanged Pause below is a
    // refusal and not a missed click.
    EXPECT_TRUE(run.ctx.log().Contains("点击开始游戏"));
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::Pause);
    EXPECT_TRUE(run.Shown(ViewName::MenuPanel));
    GameManager::Instance()->gameState = GameState::InitCompete;  // the panel closed
    run.Click(kMenu + "StartBtn");
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::Running);
    EXPECT_FALSE(run.Shown(ViewName::MenuPanel));
    EXPECT_FALSE(run.Shown(ViewName::EnvUI));
    EXPECT_TRUE(run.Shown(ViewName::CurrencyPanel));
}

TEST(MenuPanel, PanelButtonsPauseTheRunnerAndOpenTheirPanels) {
    struct Case {
        const char* button;
        const char* panel;
        bool hidesSideButtons;
        bool built = false;  // the panel exists; the others log that they do not
    };
    for (Case c : {Case{"SetBtn", "SettingsPanel", false, true}, Case{"BadgeBtn", "BadgePanel", false, true},
                   Case{"LeftButtons/KakuBtn", "KakuPanel", false, true},
                   Case{"LeftButtons/MissionBtn", "MissionsPanel", false, true},
                   Case{"LeftButtons/CardFrameBtn", "CardFramePanel", false, true},
                   Case{"MonsterListBtn", "MonsterListPanel", false, true},
                   Case{"RightButtons/PlayerListBtn", "PlayerListPanel", true, true},
                   Case{"RightButtons/PlayerUpgrageBtn", "PlayerUpgradePanel", true, true}}) {
        SCOPED_TRACE(c.button);
        GameRun run(kNoTutorials);
        run.Click(kMenu + c.button);
        // Checked before any wait, so the pause must come with the click itself and not after an
        // animation.
        EXPECT_EQ(GameManager::Instance()->gameState, GameState::Pause);
        if (c.built)
            EXPECT_TRUE(run.Shown(c.panel));
        else
            EXPECT_TRUE(run.ctx.log().Contains(std::string("面板") + c.panel + "不存在"));
        // 24 frames for the hiding to end; earlier, SideButtons could still answer "mixed".
        run.Wait(0.4f);
        EXPECT_EQ(SideButtons(run), c.hidesSideButtons ? "hidden" : "shown");
        // The character panels show the player through the showcase camera.
        EXPECT_EQ(GCamManager::Instance()->ActiveCameraName() == "CMPlayerSkin", c.hidesSideButtons);
    }
}

TEST(MenuPanel, OpeningAndClosingTheRosterTwiceBringsTheSideButtonsBackEachTime) {
    GameRun run(kNoTutorials);
    // The second round shows up anything the first left behind, such as a button still narrow or
    // switched off.
    for (int i = 0; i < 2; ++i) {
        run.Click(kMenu + "RightButtons/PlayerListBtn");
        run.Wait(0.4f);
        EXPECT_EQ(SideButtons(run), "hidden");
        // The roster covers the menu until it is closed, as its close button does.
        GameFacade::HideView(ViewName::PlayerListPanel);
        // Hiding the panel does not restore the buttons by itself; the test sends the event that
        // the close button would send.
        EventManager::Instance().EventTrigger(EventName::MenuButtonState);
        run.Wait(0.6f);
        EXPECT_EQ(SideButtons(run), "shown");
    }
    // Closed again before the hiding finished: the late end of the hide does not switch them off.
    run.Click(kMenu + "RightButtons/PlayerListBtn");
    // Six frames, so the hide is still under way when the buttons are called back.
    run.Wait(0.1f);
    GameFacade::HideView(ViewName::PlayerListPanel);
    EventManager::Instance().EventTrigger(EventName::MenuButtonState);
    // Covers the return of the buttons and also the moment when the interrupted hide would have
    // ended.
    run.Wait(0.6f);
    EXPECT_EQ(SideButtons(run), "shown");
}

TEST(MenuPanel, ArcadeButtonLeavesThroughTheTransitionAndAdvancesTheRunnerTutorial) {
    GameRun run;  // a new player: the runner tutorial runs in "Game"
    // A new player's side buttons are hidden, as the first case of the tutorial table shows, so
    // they are brought out here to make the arcade button clickable.
    Menu()->Set_MenuButtonState(true);
    run.Wait(0.6f);
    // Fixes the starting step, so the 1 after the click is known to come from the click.
    ASSERT_EQ(GuideManager::GuideIndex(), 0);
    run.Click(kMenu + "RightButtons/ArcadeIdleBtn");
    EXPECT_FALSE(run.Shown(ViewName::MenuPanel));
    EXPECT_TRUE(run.Shown(ViewName::TransitionPanel));
    EXPECT_EQ(GuideManager::GuideIndex(), 1);
    // The menu closes and the transition appears with the click, but the scene changes later; a
    // second is enough for "ArcadeIdle" to become the active one.
    run.Wait(1);
    EXPECT_EQ(run.ctx.scenes().GetActiveScene().name(), "ArcadeIdle");
}
