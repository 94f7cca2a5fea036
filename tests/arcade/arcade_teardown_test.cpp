// The arcade scene left in the middle of everything: pieces jumping onto the back, a coin in flight, a
// sub-panel closing, the camera following. Nothing of the old scene runs afterwards (the sanitizer build
// catches a callback on a freed object), the record is written back once, and the next visit rebuilds it.
#include "arcade_fixture.h"
#include "platform/tween/tween.h"
#include "services/pools/arc_coin_pool.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

using namespace cr;

namespace {

using ArcadeTeardown = test::ArcadeGame;

TEST_F(ArcadeTeardown, LeavingMidPickupMidFlightAndMidCloseLeavesNothingRunning) {
    for (const char* leaveTo : {"Game", "ArcadeIdle", "CardGame"}) {
        SCOPED_TRACE(leaveTo);
        Enter([](ArcDataModel& arc) { arc.oriPointNum = 12; });
        StandOnPile();
        ASSERT_GE(WaitFor([&] { return Avatar().CarriedCount() == 2; }, 2), 0);
        // A coin on its way to the avatar and the upgrade sub-panel on its way out.
        eng::GameObject* coin = ArcCoinPool::Instance()->Get();
        ASSERT_NE(coin, nullptr);
        coin->SetActive(true);
        coin->transform()->SetParent(Manager()->transform(), false);
        Avatar().GetCoin(coin);
        GameFacade::Send(PNotice::SHOW_UPGRADE);
        Wait(0.2f);
        ASSERT_TRUE(Press(Panel().upgradePanel.closeBtn.get()));
        Panel().joystick->SetExternalDirection({0.7f, 0.7f});
        const int coins = DataManager::GetCoins();
        Wait(0.1f);
        ctx.scenes().LoadScene(leaveTo);
        Wait(1.5f);
        EXPECT_EQ(DataManager::GetCoins(), coins) << "the coin in flight never landed";
        // The two carried pieces go back to the pile, with the ten that lay there.
        EXPECT_EQ(data().arcData.oriPointNum, 12);
        Panel().joystick->SetExternalDirection({0, 0});
        if (std::string(leaveTo) != "ArcadeIdle") {
            EXPECT_EQ(Manager(), nullptr);
            ctx.scenes().LoadScene("ArcadeIdle");
            Wait(0.1f);
        }
        ASSERT_NE(Manager(), nullptr);
        EXPECT_EQ(Manager()->collectpoints.size(), 12u);
        EXPECT_EQ(Avatar().CarriedCount(), 0);
        EXPECT_FALSE(Panel().upgradePanel.IsOpen()) << "a new visit opens with every sub-panel shut";
        EXPECT_FALSE(Avatar().isShowPanel);
        ctx.scenes().LoadScene("Game");
        Wait(0.5f);
    }
}

}  // namespace
