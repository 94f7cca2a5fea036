// The truck in the whole game: a sale pays per piece plus the sell upgrade, takes the props and resets the
// count; a level without stock offers nothing; the stored coins burst onto the pile in layers and the pile
// hands them over one tick at a time, each counted when it lands; the truck drives its load away once the
// player leaves the sub-panel and backs in empty.
#include "arcade_trade_fixture.h"
#include "arcade/truck/arc_sell_rules.h"
#include "platform/prefs/prefs.h"

using namespace cr;

namespace {

using ArcTruck = test::ArcadeTrade;

TEST_F(ArcTruck, ASaleWithTheUpgradePaysEachPiecePlusItsLevelAndTheCountGoesBackToOne) {
    Enter([](ArcDataModel& arc) {
        arc.playerSellLv = 2;
        arc.prop_Lv2 = 5;
        arc.prop_Lv3 = 0;
    });
    data().playerData.coins = 0;
    StepOn(Truck().sellCollider->transform()->position());
    Wait(0.7f);
    ASSERT_TRUE(Panel().sellPanel.IsOpen()) << "the sell zone opens the sell sub-panel";
    EXPECT_TRUE(Avatar().isShowPanel);
    ArcSellItem& two = *SellRows().at(1);
    ASSERT_EQ(two.propLv, 2);
    EXPECT_EQ(two.text_Stock->text(), "库存 5   单价 17");
    ASSERT_TRUE(Press(two.btn_Right.get()));
    ASSERT_TRUE(Press(two.btn_Right.get()));
    EXPECT_EQ(two.text_PropCount->text(), "3");
    EXPECT_EQ(two.text_PropCoins->text(), "51");
    ASSERT_TRUE(Press(two.btn_Sell.get()));
    EXPECT_EQ(DataManager::GetCoins(), 51) << "3 x (15 + 2)";
    EXPECT_EQ(data().arcData.prop_Lv2, 2);
    EXPECT_EQ(two.sellCount, 1);
    EXPECT_EQ(two.text_PropCoins->text(), "17");
    EXPECT_EQ(Panel().propText[1]->text(), "2") << "the panel's stock follows the sale";
    EXPECT_NE(eng::PlayerPrefs::GetString("ArcData").find("\"prop_Lv2\":2"), std::string::npos) << "stored at once";
    EXPECT_EQ(Drive().Held(), 3) << "the props went onto the truck";

    // Down to 0 the count lets nothing be sold; up to the stock and no further.
    ASSERT_TRUE(Press(two.btn_Left.get()));
    EXPECT_FALSE(Enabled(two.btn_Sell));
    EXPECT_FALSE(Enabled(two.btn_Left));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Press(two.btn_Right.get()));
    EXPECT_FALSE(Enabled(two.btn_Right)) << "no more than the 2 in stock";

    // No level-3 props: the row shows one piece's price and offers nothing.
    ArcSellItem& three = *SellRows().at(2);
    EXPECT_EQ(three.text_PropCoins->text(), "32");
    EXPECT_FALSE(Enabled(three.btn_Left) || Enabled(three.btn_Right) || Enabled(three.btn_Sell));

    // The stock changed behind the row's back: the sale takes only what is there, never below 0.
    data().arcData.prop_Lv2 = 1;
    ASSERT_TRUE(Press(two.btn_Sell.get()));
    EXPECT_EQ(data().arcData.prop_Lv2, 0);
    EXPECT_EQ(DataManager::GetCoins(), 51 + 17);
}

TEST_F(ArcTruck, TheStoredCoinsBurstOntoThePileInLayersAndEachCountsWhenItLands) {
    Enter([](ArcDataModel& arc) { arc.truckCoinsNum = 26; });
    EXPECT_EQ(data().arcData.truckCoinsNum, 0);
    ASSERT_EQ(Truck().CoinsOnPile(), 26);
    Wait(1.1f);
    eng::Transform* pile = Truck().moneyStackPoint->transform();
    for (int k : {0, 24, 25}) {
        const eng::Vector3 at = Truck().coins[static_cast<size_t>(k)]->transform()->position();
        const eng::Vector3 want = arc::CoinPilePlace(pile->position(), pile->right(), pile->forward(), k);
        EXPECT_NEAR(glm::length(at - want), 0, 1e-3f) << k;
    }
    EXPECT_LT(Truck().coins[24]->transform()->position().y, Truck().coins[25]->transform()->position().y)
        << "the 26th coin starts the second layer";

    data().playerData.coins = 0;
    StepOn(pile->position());
    Wait(0.2f);
    EXPECT_LT(Truck().CoinsOnPile(), 26) << "standing on the pile hands coins over";
    EXPECT_EQ(DataManager::GetCoins(), 0) << "none has landed yet";
    EXPECT_TRUE(Panel().sellPanel.IsOpen()) << "the pile opens the sell sub-panel too";
    ASSERT_GE(WaitFor([&] { return DataManager::GetCoins() == 26; }, 4), 0);
    EXPECT_EQ(Truck().CoinsOnPile(), 0);
}

TEST_F(ArcTruck, TheTruckDrivesItsLoadAwayOnceThePlayerIsDoneAndBacksInEmpty) {
    Enter([](ArcDataModel& arc) { arc.prop_Lv1 = 4; });
    StepOn(Truck().sellCollider->transform()->position());
    Wait(0.7f);
    ArcSellItem& one = *SellRows().at(0);
    ASSERT_TRUE(Press(one.btn_Sell.get()));
    Wait(2);
    EXPECT_EQ(Drive().state, ArcTruckDrive::State::Parked) << "it waits while the sub-panel is open";
    ASSERT_TRUE(Press(Panel().sellPanel.closeBtn.get()));
    const float x = Truck().truck->localPosition().x;
    ASSERT_GE(WaitFor([&] { return Drive().state == ArcTruckDrive::State::Leaving; }, 2), 0);
    ASSERT_GE(WaitFor([&] { return Drive().state == ArcTruckDrive::State::Away; }, 4), 0);
    EXPECT_GT(Truck().truck->localPosition().x, x + 15) << "out through the gate";
    // Sold while it was away: the next truck takes it.
    StepOn(Truck().sellCollider->transform()->position() - eng::Vector3(0, 0, 3));
    StepOn(Truck().sellCollider->transform()->position());
    Wait(0.7f);
    ASSERT_TRUE(Press(one.btn_Sell.get()));
    ASSERT_GE(WaitFor([&] { return Drive().state == ArcTruckDrive::State::Parked; }, 6), 0);
    EXPECT_NEAR(Truck().truck->localPosition().x, x, 1e-3f);
    EXPECT_EQ(Drive().Held(), 1);
    EXPECT_EQ(data().arcData.prop_Lv1, 2);
}

}  // namespace
