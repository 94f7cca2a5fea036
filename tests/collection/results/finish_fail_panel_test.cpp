/*
 * Loses levels in a chosen game state and follows what the fail panel's buttons do from there.
 * Each test opens the panel through the fixture's helper, presses a button, and for a revive then
 * watches or closes the video that the press opened. The outcome is read from the game state, the
 * card counts, the tutorial flags and the shown views, after waits long enough for the delayed
 * steps.
 */
#include "results_fixture.h"

using namespace cr;

namespace {

struct FailPanel : crtest::ResultsGame {
    // Sets the state before showing the panel, because the way on from a revive depends on it. The
    // visibility check is an EXPECT since a fatal assertion cannot be used in a function that
    // returns a value.
    FinishFailPanelView& Fail(GameState s) {
        gm().gameState = s;
        GameFacade::ShowView(ViewName::FinishFailPanel);
        Wait(0.1f);
        EXPECT_TRUE(Shown(ViewName::FinishFailPanel));
        return *Mediator<FinishFailPanelMediator>().View();
    }
};

}  // namespace

TEST_F(FailPanel, AWatchedReviveGoesOnByTheRunnersState) {
    struct Case {
        GameState failed, revived;
    };
    for (Case c : {Case{GameState::RunningOver, GameState::Running},
                   Case{GameState::BattleOver, GameState::BattleReadiness},
                   Case{GameState::Over, GameState::BattleReadiness},
                   Case{GameState::InitCompete, GameState::InitCompete}}) {
        SCOPED_TRACE(ToString(c.failed));
        // The case before left the game in the state it was revived into, so each one starts from
        // a fresh game.
        gm().InitGame();
        Wait(1);
        data().SetCardCount(101, 3);
        auto& v = Fail(c.failed);
        ASSERT_TRUE(Press(v.reviveBtn.get()));
        Watch();
        EXPECT_FALSE(Shown(ViewName::FinishFailPanel));
        Wait(1.3f);
        EXPECT_EQ(gm().gameState, c.revived);
    }
}

TEST_F(FailPanel, AReviveInOverWithOneSavedCardCreditsTwoLevelOneCardsFirst) {
    data().SetCardCount(201, 1);
    auto& v = Fail(GameState::Over);
    ASSERT_TRUE(Press(v.reviveBtn.get()));
    Watch();
    // One saved card plus two credited make three; the sum over the first card list then shows
    // that the two came from level one.
    EXPECT_EQ(data().GetCardAllCount(), 3);
    int levelOne = 0;
    for (const CardInfo& c : data().cardList.list[0].cards) levelOne += data().GetCardCount(c.id);
    EXPECT_EQ(levelOne, 2);
    EXPECT_EQ(gm().gameState, GameState::BattleReadiness);
}

TEST_F(FailPanel, AnUnwatchedReviveChangesNothingAndTheButtonStaysUsable) {
    auto& v = Fail(GameState::Over);
    ASSERT_TRUE(Press(v.reviveBtn.get()));
    Close();
    // As long as the wait after a watched revive, so a late change of state would show up here
    // too.
    Wait(1.3f);
    EXPECT_TRUE(Shown(ViewName::FinishFailPanel));
    EXPECT_EQ(gm().gameState, GameState::Over);
    EXPECT_EQ(data().GetCardAllCount(), 0);
    ASSERT_TRUE(Press(v.reviveBtn.get()));
    Watch();
    EXPECT_EQ(gm().gameState, GameState::BattleReadiness);
}

TEST_F(FailPanel, ShowingCountsAMaterialAndTheTutorialRunsOnlyAfterTheThirdLevelsLostBattle) {
    struct Case {
        bool pending;
        int lv;
        GameState state;
        bool guided;
    };
    // The first row meets the three conditions for the tutorial; each later row breaks exactly one
    // of them: the pending flag, the level or the state.
    const Case cases[] = {{true, 3, GameState::BattleOver, true},
                          {false, 3, GameState::BattleOver, false},
                          {true, 2, GameState::BattleOver, false},
                          {true, 3, GameState::Over, false}};
    for (const Case& c : cases) {
        GameFacade::HideView(ViewName::FinishFailPanel);
        GuideManager::Instance()->guide_Fail = c.pending;
        data().GetPlayerData().Lv = c.lv;
        const int points = data().arcData.oriPointNum;
        auto& v = Fail(c.state);
        EXPECT_EQ(data().arcData.oriPointNum, points + 1);
        // Opens the panel a second time with the count already at its limit, then puts back points
        // + 1 so that the next case starts from an ordinary count. The tutorial checks below
        // therefore read the second opening.
        data().arcData.oriPointNum = ArcDataModel::kMaxCount;
        GameFacade::HideView(ViewName::FinishFailPanel);
        Fail(c.state);
        EXPECT_EQ(data().arcData.oriPointNum, ArcDataModel::kMaxCount)
            << "the count stops at what a save holds";
        data().arcData.oriPointNum = points + 1;
        EXPECT_EQ(Mediator<FinishFailPanelMediator>().failGuided, c.guided);
        EXPECT_EQ(v.guided->activeSelf(), c.guided);
        EXPECT_EQ(host->lastState(), 9);
    }
}

TEST_F(FailPanel, TheLeavingButtonsRestartTheLevelOpenTheUpgradeOrGoToTheArcade) {
    auto& home = Fail(GameState::RunningOver);
    ASSERT_TRUE(Press(home.homeBtn.get()));
    EXPECT_FALSE(Shown(ViewName::FinishFailPanel));
    EXPECT_FALSE(Shown(ViewName::GameplayPanel));
    Wait(1.5f);
    EXPECT_EQ(gm().gameState, GameState::InitCompete);

    GuideManager::Instance()->guide_Fail = true;
    data().GetPlayerData().Lv = 3;
    auto& upgrade = Fail(GameState::BattleOver);
    ASSERT_TRUE(Press(upgrade.upgradeBtn.get()));
    EXPECT_TRUE(GuideManager::Instance()->guide_Upgrade);
    Wait(1.5f);
    // The upgrade may still be waiting as a request or already be open after 1.5 s; either one
    // proves the button led there.
    EXPECT_TRUE(gm().GoUpgradeView || Shown(ViewName::PlayerUpgradePanel));

    auto& arcade = Fail(GameState::BattleOver);
    ASSERT_TRUE(Press(arcade.arcadeBtn.get()));
    Wait(1.5f);
    EXPECT_EQ(scene(), "ArcadeIdle");
}
