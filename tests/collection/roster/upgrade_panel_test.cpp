/*
 * Drives the arcade upgrade panel inside the running game and checks what its buttons do to
 * levels, coins and labels. Each panel test writes coins or levels into the saved data first, then
 * opens the panel, presses a row's button and reads the data back. A reward press changes nothing
 * until Watch() completes the video, so tests can look at the state in between.
 */
#include "collection/roster/upgrade_panel.h"

#include "roster_fixture.h"

using namespace cr;

namespace {

struct ArcadeUpgradePanel : crtest::RosterGame {
    UpgradePanelView& Opened() {
        GameFacade::ShowView(ViewName::UpgradePanel);
        Wait(0.2f);
        EXPECT_TRUE(Shown(ViewName::UpgradePanel));
        return *Mediator<UpgradePanelMediator>().View();
    }
    // Types count from 1 and the list from 0, so type 3 is upgradeItems[2]. Each call goes through
    // Opened(), which shows the panel again and lets 0.2 seconds of game time pass.
    UpgradeItemHandler& Item(int type) { return *Opened().upgradeItems[static_cast<size_t>(type - 1)].get(); }
    ArcDataModel& arc() { return DataManager::ArcData(); }
};

}  // namespace

TEST(ArcadeUpgradeRules, PricesGrowWithTheLevelFromEachUpgradesBase) {
    struct Case {
        int type, level, price;
    };
    // The price is the base times level + 1: type 1 at level 3 costs 50 * 4 = 200.
    for (Case c :
         {Case{1, 0, 50}, Case{1, 3, 200}, Case{2, 0, 150}, Case{2, 1, 300}, Case{3, 0, 20}, Case{3, 4, 100}})
        EXPECT_EQ(ArcDataModel::UpgradePrice(c.type, c.level), c.price) << c.type << " " << c.level;
    ArcDataModel arc;
    arc.UpgradeLv(1) = 4, arc.UpgradeLv(2) = 5, arc.UpgradeLv(3) = 6;
    EXPECT_EQ(arc.playerSpeedLv, 4);
    EXPECT_EQ(arc.playerCapLv, 5);
    EXPECT_EQ(arc.playerSellLv, 6);
}

TEST_F(ArcadeUpgradePanel, EachItemFindsItsTwoButtonsAndOffersCoinsOrAVideo) {
    data().GetPlayerData().coins = 60;
    auto& v = Opened();
    EXPECT_EQ(host->lastState(), 15);
    ASSERT_EQ(v.upgradeItems.size(), 3u);
    for (auto& ref : v.upgradeItems) {
        UpgradeItemHandler& item = *ref.get();
        SCOPED_TRACE(item.type);
        ASSERT_NE(item.buyBtn.get(), nullptr);
        ASSERT_NE(item.reWardBtn.get(), nullptr);
        EXPECT_EQ(item.buyBtn->gameObject()->name(), "BuyButton");
        EXPECT_EQ(item.reWardBtn->gameObject()->name(), "Reward");
        // At level 0 the prices are 50, 150 and 20, so 60 coins buy types 1 and 3 while type 2
        // offers the video.
        const bool pays = 60 >= ArcDataModel::UpgradePrice(item.type, 0);
        EXPECT_EQ(item.buyBtn->gameObject()->activeSelf(), pays);
        EXPECT_EQ(item.reWardBtn->gameObject()->activeSelf(), !pays);
    }
}

TEST_F(ArcadeUpgradePanel, CoinsOrAWatchedVideoRaiseTheLevelAndTheCloseButtonHidesThePanel) {
    data().GetPlayerData().coins = 70;
    UpgradeItemHandler& speed = Item(1);
    ASSERT_TRUE(Press(speed.buyBtn.get()));
    EXPECT_EQ(arc().playerSpeedLv, 1);
    EXPECT_EQ(data().GetPlayerData().coins, 20);
    EXPECT_EQ(speed.levelText->text(), "1级");
    EXPECT_EQ(speed.priceText->text(), "100");
    EXPECT_TRUE(speed.reWardBtn->gameObject()->activeSelf());  // 20 coins no longer pay

    ASSERT_TRUE(Press(speed.reWardBtn.get()));
    EXPECT_EQ(arc().playerSpeedLv, 1);
    Watch();
    EXPECT_EQ(arc().playerSpeedLv, 2);
    EXPECT_EQ(data().GetPlayerData().coins, 20);

    ASSERT_TRUE(Press(Opened().turnOffBtn.get()));
    EXPECT_FALSE(Shown(ViewName::UpgradePanel));
}

// At the highest level a save holds the price stays a number and a watched video raises nothing further.
TEST_F(ArcadeUpgradePanel, AnUpgradeAtTheHighestLevelASaveHoldsStaysThere) {
    data().GetPlayerData().coins = 0;
    arc().playerSellLv = ArcDataModel::kMaxCount;
    UpgradeItemHandler& sell = Item(3);
    // The price stops at the largest 32-bit int, since 20 times such a level would not fit.
    EXPECT_EQ(sell.priceText->text(), "2147483647");
    ASSERT_TRUE(Press(sell.reWardBtn.get()));
    Watch();
    EXPECT_EQ(arc().playerSellLv, ArcDataModel::kMaxCount);
}

TEST_F(ArcadeUpgradePanel, AVideoWatchedAfterThePanelClosedGrantsNothing) {
    data().GetPlayerData().coins = 0;
    UpgradeItemHandler& cap = Item(2);
    ASSERT_TRUE(Press(cap.reWardBtn.get()));
    // The panel must close while the video is still pending; hiding it after Watch() would test an
    // ordinary grant.
    GameFacade::HideView(ViewName::UpgradePanel);
    Watch();
    EXPECT_EQ(arc().playerCapLv, 0);
}
