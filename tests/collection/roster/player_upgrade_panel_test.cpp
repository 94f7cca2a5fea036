/*
 * Opens the upgrade panel over a running game and checks buying levels with coins or a rewarded
 * video, the limits, the tutorial that walks through the three upgrades, and the opening and
 * closing animations. Tests set coins and levels in the player data before opening, since the
 * panel draws them when it is shown. Those interested in the finished panel use the helper that
 * opens it, while those about the animation show the view directly and stop partway. The last
 * three end on purpose with something still moving or pending.
 */
#include "collection/roster/upgrade_rules.h"

#include <nlohmann/json.hpp>

#include "platform/prefs/prefs.h"
#include "roster_fixture.h"

using namespace cr;

namespace {

struct UpgradePanel : crtest::RosterGame {
    PlayerUpgradePanelMediator& panel() { return Mediator<PlayerUpgradePanelMediator>(); }
    PlayerUpgradePanelView& Opened() {
        Open<PlayerUpgradePanelMediator>(ViewName::PlayerUpgradePanel);
        return *panel().View();
    }
    PlayerUpgradePanelView::Item Item(int which) { return panel().View()->ItemOf(which); }
    bool Pointer(int which) { return Item(which).guided->activeSelf(); }
    // Which pointers show, as "123" with a dash for a hidden one.
    std::string Pointers() {
        std::string s;
        // Both arms are chars, so one character is appended per upgrade: '0' + 2 gives '2'.
        for (int which = 1; which <= 3; ++which) s += Pointer(which) ? char('0' + which) : '-';
        return s;
    }
};

}  // namespace

TEST_F(UpgradePanel, TheTextsShowLevelPriceAndWhetherCoinsOrAVideoBuyTheNextLevel) {
    struct Case {
        int coins, level;
        const char* lv;
        const char* price;
        bool coinMark;
    };
    // The price is 10 times the next level, so 10 at level 0 and 60 at level 5. Each pair of cases
    // has one coin too few and then exactly enough.
    for (Case c : {Case{9, 0, "0级", "10", false}, Case{10, 0, "0级", "10", true},
                   Case{59, 5, "5级", "60", false}, Case{60, 5, "5级", "60", true}}) {
        SCOPED_TRACE(c.coins);
        data().GetPlayerData().coins = c.coins;
        data().GetPlayerData().buff1Lv = c.level;
        Opened();
        EXPECT_EQ(Item(1).lv->text(), c.lv);
        EXPECT_EQ(Item(1).price->text(), c.price);
        EXPECT_EQ(Item(1).coins->activeSelf(), c.coinMark);
        EXPECT_EQ(Item(1).video->activeSelf(), !c.coinMark);
    }
}

TEST_F(UpgradePanel, TheSecondAndThirdButtonsStopAtTheirHighestLevels) {
    struct Case {
        int buff2, buff3;
        bool second, third;
    };
    // The first row is one level below each limit and the second exactly on it: 200 for the second
    // upgrade, 198 for the third.
    for (Case c : {Case{199, 197, true, true}, Case{200, 198, false, false}}) {
        data().GetPlayerData().buff2Lv = c.buff2;
        data().GetPlayerData().buff3Lv = c.buff3;
        Opened();
        EXPECT_EQ(Item(2).button->IsInteractable(), c.second) << c.buff2;
        EXPECT_EQ(Item(3).button->IsInteractable(), c.third) << c.buff3;
        EXPECT_TRUE(Item(1).button->IsInteractable());
    }
    data().GetPlayerData().coins = 5000;
    // Calls the handler itself because the disabled button takes no press. With 5000 coins, the
    // level limit is the reason nothing is bought.
    panel().OnClick_Upgrade3();  // a call past the limit changes nothing
    EXPECT_EQ(data().GetPlayerData().buff3Lv, 198);
    EXPECT_EQ(data().GetPlayerData().coins, 5000);
    // The first has no highest level of its own, but stops at the highest a save holds.
    data().GetPlayerData().buff1Lv = PlayerDataModel::kMaxLevel;
    Opened();
    EXPECT_FALSE(Item(1).button->IsInteractable());
    panel().OnClick_Upgrade1();
    EXPECT_EQ(data().GetPlayerData().buff1Lv, PlayerDataModel::kMaxLevel);
}

TEST_F(UpgradePanel, CoinsBuyTheNextLevelAtOnce) {
    data().GetPlayerData().coins = 100;
    data().GetPlayerData().buff2Lv = 5;
    Opened();
    ASSERT_TRUE(Press(Item(2).button));
    EXPECT_FALSE(host->videoShowing());
    // Going from level 5 to 6 costs 60, which leaves 40 of the 100 coins; the next level costs 70.
    EXPECT_EQ(data().GetPlayerData().coins, 40);
    EXPECT_EQ(data().GetPlayerData().buff2Lv, 6);
    EXPECT_EQ(Item(2).lv->text(), "6级");
    EXPECT_EQ(Item(2).price->text(), "70");
    EXPECT_TRUE(Item(2).video->activeSelf());  // 40 coins no longer buy the next one
    // The first upgrade is still at level 0 and costs 10, so the same 40 coins buy it.
    EXPECT_TRUE(Item(1).coins->activeSelf());
    // Stored with the coins it cost.
    const auto saved = nlohmann::json::parse(eng::PlayerPrefs::GetString("PlayerData"));
    // Read from the stored text, not from the live data, to show that the purchase itself saved
    // both values together.
    EXPECT_EQ(saved["buff2Lv"], 6);
    EXPECT_EQ(saved["coins"], 40);
}

TEST_F(UpgradePanel, WithoutTheCoinsAWatchedVideoGrantsTheLevelAndAClosedOneNothing) {
    data().GetPlayerData().coins = 9;
    Opened();
    ASSERT_TRUE(Press(Item(1).button));
    EXPECT_EQ(data().GetPlayerData().buff1Lv, 0);  // nothing before the video is watched
    Close();
    Wait(0.1f);
    EXPECT_EQ(data().GetPlayerData().buff1Lv, 0);
    ASSERT_TRUE(Press(Item(1).button));
    Watch();
    EXPECT_EQ(data().GetPlayerData().buff1Lv, 1);
    // A level paid for by video leaves the coins alone, although there were 9 of them.
    EXPECT_EQ(data().GetPlayerData().coins, 9);
    EXPECT_EQ(Item(1).lv->text(), "1级");
}

TEST_F(UpgradePanel, TheContentGrowsInAndTheWayBackOpensWhenItHasGrown) {
    // Shows the view directly, because the fixture's helper returns with the opening already
    // finished.
    GameFacade::ShowView(ViewName::PlayerUpgradePanel);
    Wait(0.1f);
    auto& v = *panel().View();
    // After 0.1 s the opening is still in its delay, so the content has no height yet.
    EXPECT_FLOAT_EQ(v.content->localScale().y, 0);
    EXPECT_FALSE(v.backBtn->IsInteractable());
    EXPECT_EQ(host->lastState(), 13);
    Wait(0.5f);
    EXPECT_FALSE(v.backBtn->IsInteractable());  // still growing (0.25 s delay, 0.5 s growth)
    // Brings the total to 0.9 s, past the 0.75 s that delay and growth take together.
    Wait(0.3f);
    EXPECT_FLOAT_EQ(v.content->localScale().y, 1);
    EXPECT_TRUE(v.backBtn->IsInteractable());
    EXPECT_EQ(Pointers(), "---");
}

TEST_F(UpgradePanel, TheBackButtonFoldsThePanelAndGivesTheMenuBackASecondLater) {
    auto& v = Opened();
    // A state other than the expected one, so that InitCompete at the end must have been set by
    // the closing.
    gm().gameState = GameState::Pause;
    ASSERT_TRUE(Press(v.backBtn.get()));
    EXPECT_FALSE(v.backBtn->IsInteractable());
    // Counted from the press, the panel still folds at 0.3 s, is gone at 0.7 s, and the menu is
    // back at 1.2 s.
    Wait(0.3f);
    EXPECT_TRUE(Shown(ViewName::PlayerUpgradePanel));  // still folding
    Wait(0.4f);
    EXPECT_FALSE(Shown(ViewName::PlayerUpgradePanel));
    Wait(0.5f);
    EXPECT_TRUE(Shown(ViewName::MenuPanel));
    EXPECT_EQ(gm().gameState, GameState::InitCompete);
}

TEST_F(UpgradePanel, TheWalkThroughPointsAtEachUpgradeInTurnAndCompletesTheFailTutorial) {
    guide().guide_Upgrade = true;
    ASSERT_TRUE(guide().guide_Fail);
    GuideManager::SetGuideIndex(0);
    // Enough for one upgrade at 10 and not for a second: the 5 coins left make the other two go by
    // video, so the walk covers both ways to pay.
    data().GetPlayerData().coins = 15;
    auto& v = Opened();
    EXPECT_EQ(Pointers(), "1--");
    EXPECT_FALSE(v.backBtn->IsInteractable());

    ASSERT_TRUE(Press(Item(1).button));  // by coins
    EXPECT_EQ(GuideManager::GuideIndex(), 1);
    EXPECT_EQ(Pointers(), "-2-");
    ASSERT_TRUE(Press(Item(2).button));  // by video
    // The index moves on with the press, before the video is watched, while the pointer waits for
    // the level. The two differ in between.
    EXPECT_EQ(GuideManager::GuideIndex(), 2);
    EXPECT_EQ(Pointers(), "-2-");  // the step shows once the level is granted
    Watch();
    EXPECT_EQ(Pointers(), "--3");
    EXPECT_FALSE(v.backBtn->IsInteractable());
    EXPECT_TRUE(guide().guide_Fail);

    ASSERT_TRUE(Press(Item(3).button));
    Watch();
    EXPECT_EQ(Pointers(), "---");
    EXPECT_TRUE(v.backBtn->IsInteractable());
    EXPECT_FALSE(guide().guide_Upgrade);
    EXPECT_FALSE(guide().guide_Fail);
    // The default of 1 is what a missing entry would give, so 0 proves that the finished tutorial
    // was stored.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("GuideFail", 1), 0);
    EXPECT_EQ(GuideManager::GuideIndex(), 0);
    EXPECT_EQ(data().GetPlayerData().buff1Lv, 1);
    EXPECT_EQ(data().GetPlayerData().buff2Lv, 1);
    EXPECT_EQ(data().GetPlayerData().buff3Lv, 1);
}

TEST_F(UpgradePanel, AWalkThroughReopenedMidWayPointsAtItsStepAndKeepsTheWayBackShut) {
    guide().guide_Upgrade = true;
    GuideManager::SetGuideIndex(2);
    auto& v = Opened();
    EXPECT_EQ(Pointers(), "--3");
    EXPECT_FALSE(v.backBtn->IsInteractable());
    // No upgrade belongs to this step, so no pointer shows, but the tutorial is still on and the
    // way back must stay shut.
    GuideManager::SetGuideIndex(5);
    GameFacade::HideView(ViewName::PlayerUpgradePanel);
    Wait(1);
    Opened();
    EXPECT_EQ(Pointers(), "---");
    EXPECT_FALSE(v.backBtn->IsInteractable());
}

TEST_F(UpgradePanel, ARewardArrivingAfterThePanelClosedGrantsNothing) {
    data().GetPlayerData().coins = 0;
    auto& v = Opened();
    // With no coins the press opens a video, which is still pending when the panel is closed
    // below.
    ASSERT_TRUE(Press(Item(3).button));
    GameFacade::HideView(ViewName::PlayerUpgradePanel);
    Wait(1);
    ASSERT_FALSE(Shown(ViewName::PlayerUpgradePanel));
    Watch();
    EXPECT_EQ(data().GetPlayerData().buff3Lv, 0);
    (void)v;
}

// Teardown in the middle of the opening, of the closing and of a pending video: a scene switch, then
// the whole game going away with the panel still moving.
TEST_F(UpgradePanel, ASceneSwitchMidOpeningFoldsThePanelAwayAndItOpensWholeTheNextTime) {
    GameFacade::ShowView(ViewName::PlayerUpgradePanel);
    // Between the 0.25 s delay and the end at 0.75 s, so the scene switch hits the growth itself.
    Wait(0.4f);
    ASSERT_TRUE(panel().Animating());
    // The panel goes with the scene it was opened over.
    ctx.scenes().LoadScene("ArcadeIdle");
    Wait(1);
    ASSERT_FALSE(Shown(ViewName::PlayerUpgradePanel));
    EXPECT_FALSE(panel().Animating());
    auto& v = Opened();
    // An animation cut off halfway must leave nothing behind that keeps the next opening from
    // finishing.
    EXPECT_TRUE(v.backBtn->IsInteractable());
    EXPECT_FALSE(panel().Animating());
}

TEST_F(UpgradePanel, TheGameEndsMidOpening) {
    GameFacade::ShowView(ViewName::PlayerUpgradePanel);
    Wait(0.4f);
    // The test ends here on purpose: the fixture then takes the game down with the opening still
    // running, and the assertion makes sure that it is.
    ASSERT_TRUE(panel().Animating());
}

TEST_F(UpgradePanel, TheGameEndsMidClosing) {
    auto& v = Opened();
    ASSERT_TRUE(Press(v.backBtn.get()));
    // The fold is still under way at 0.3 s, so 0.2 s is safely in the middle of it.
    Wait(0.2f);
    ASSERT_TRUE(panel().Animating());
}

TEST_F(UpgradePanel, TheGameEndsWithARewardedVideoPendingAndThePanelFolding) {
    data().GetPlayerData().coins = 0;
    auto& v = Opened();
    ASSERT_TRUE(Press(v.buff_1_Button.get()));
    GameFacade::HideView(ViewName::PlayerUpgradePanel);
    Wait(0.1f);
    // Confirms that the video is still waiting when the test ends, so its callback is outstanding
    // while the game and the folding panel are destroyed.
    ASSERT_TRUE(host->videoShowing());
}
