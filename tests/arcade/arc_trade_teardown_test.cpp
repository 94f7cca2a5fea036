// The truck and the card draw left in the middle of everything: the chest opening or the cards flying
// out, the truck on its way out, coins jumping to the avatar. The props a draw took still give their
// cards, no coin is lost, nothing of the old scene runs afterwards (the sanitizer build catches a callback
// on a freed object), and the next visit opens the draw idle.
#include "arcade_trade_fixture.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

using namespace cr;

namespace {

using ArcTradeTeardown = test::ArcadeTrade;

TEST_F(ArcTradeTeardown, LeavingMidCeremonyMidTripAndMidFlightKeepsWhatWasPaidFor) {
    for (float into : {0.4f, 1.4f}) {  // the chest opening; the cards flying out
        for (const char* leaveTo : {"Game", "ArcadeIdle", "CardGame"}) {
            SCOPED_TRACE(std::string(leaveTo) + " after " + std::to_string(into) + " s");
            Enter([](ArcDataModel& arc) {
                arc.prop_Lv3 = 4;
                arc.truckCoinsNum = 12;
            });
            data().playerData.coins = 0;
            // The truck drives off with a sale.
            StepOn(Truck().sellCollider->transform()->position());
            Wait(0.7f);
            ASSERT_TRUE(Press(SellRows().at(0)->btn_Sell.get()));
            ASSERT_TRUE(Press(Panel().sellPanel.closeBtn.get()));
            Wait(1.6f);
            ASSERT_EQ(Drive().state, ArcTruckDrive::State::Leaving);
            GameFacade::Send(PNotice::SHOW_CARDDRAW);
            Wait(0.4f);
            ArcCardDraw& draw = CardDraw();
            ASSERT_TRUE(Press(draw.btn_Change.get()));
            ASSERT_TRUE(Press(draw.btn_Change.get()));
            const int owned = data().GetCardAllCount();
            ASSERT_TRUE(Press(draw.btn_Ten.get()));
            Wait(into - 0.2f);
            // Onto the coin pile: coins leave it for the avatar, a few still in the air as the scene goes.
            StepOn(Truck().moneyStackPoint->transform()->position());
            Wait(0.1f);
            ASSERT_LT(Truck().CoinsOnPile(), 12);
            const int paid = DataManager::GetCoins() - 10;  // the sale's coins aside
            ASSERT_LT(paid, 12 - Truck().CoinsOnPile()) << "some coins are in flight";
            ctx.scenes().LoadScene(leaveTo);
            Wait(1.5f);
            EXPECT_EQ(data().GetCardAllCount(), owned + 4) << "the four props drew their cards";
            EXPECT_EQ(data().arcData.prop_Lv3, 0);
            // Back in the arcade, the waiting coins are on the new pile already.
            const int waiting = data().arcData.truckCoinsNum + (ArcTruckSellHolder::Instance() ? Truck().CoinsOnPile() : 0);
            EXPECT_EQ(waiting + paid, 12) << "every coin landed or waits for the next visit";
            EXPECT_EQ(DataManager::GetCoins(), paid + 10) << "a coin cut short in the air never counted";
            if (std::string(leaveTo) != "ArcadeIdle") {
                ctx.scenes().LoadScene("ArcadeIdle");
                Wait(0.1f);
            }
            ASSERT_NE(ArcTruckSellHolder::Instance(), nullptr);
            EXPECT_EQ(Drive().state, ArcTruckDrive::State::Parked) << "a new visit finds the truck at the dock";
            GameFacade::Send(PNotice::SHOW_CARDDRAW);
            Wait(0.4f);
            EXPECT_TRUE(Enabled(draw.btn_Change) && Enabled(draw.btn_Close)) << "the draw opens idle again";
            EXPECT_FALSE(draw.rewarded->gameObject()->activeSelf());
            EXPECT_FALSE(draw.drawing());
            ctx.scenes().LoadScene("Game");
            Wait(0.5f);
        }
    }
    // The context goes with a draw's cards still flying out.
    Enter([](ArcDataModel& arc) { arc.prop_Lv1 = 10; });
    GameFacade::Send(PNotice::SHOW_CARDDRAW);
    Wait(0.4f);
    ASSERT_TRUE(Press(CardDraw().btn_Ten.get()));
    Wait(1.3f);
}

}  // namespace
