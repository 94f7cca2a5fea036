// The upgrade sub-panel's items: each level's price from its base, coins taken while they pay, a rewarded
// video for the level while they do not (nothing when it is closed), and the items kept in step with the
// coins another upgrade spent.
#include "arcade/unlock/arc_upgrade_item.h"
#include "platform/prefs/prefs.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "unlock_fixture.h"

using namespace cr;

namespace {

struct Upgrades : test::UnlockGame {
    ArcUpgradeItem& Item(int type) {
        auto items = Panel().upgradePanel.content->gameObject()->GetComponentsInChildren<ArcUpgradeItem>(true);
        for (auto* item : items)
            if (item->type == type) return *item;
        ADD_FAILURE() << "no upgrade item " << type;
        return *items.front();
    }
    void Open(int coins) {
        EnterOpen(coins);
        GameFacade::Send(PNotice::SHOW_UPGRADE);
        Wait(0.7f);
        ASSERT_TRUE(Panel().upgradePanel.IsOpen());
    }
    bool Press(int type) { return UnlockGame::Press(Item(type).button.get()); }
    static bool Video(const ArcUpgradeItem& item) { return item.obj_Video->activeSelf() && !item.obj_Price->activeSelf(); }
};

TEST_F(Upgrades, CoinsBuyEachLevelAtItsPriceAndAVideoBuysItWhenTheyFallShort) {
    Open(400);
    const struct {
        int type, paid;
    } buys[] = {{2, 150}, {1, 50}, {1, 100}};
    int coins = 400;
    for (auto b : buys) {
        SCOPED_TRACE(b.type);
        ArcUpgradeItem& item = Item(b.type);
        EXPECT_EQ(item.price, b.paid);
        EXPECT_EQ(item.text_Price->text(), std::to_string(b.paid));
        ASSERT_TRUE(Press(b.type));
        coins -= b.paid;
        EXPECT_EQ(DataManager::GetCoins(), coins);
    }
    EXPECT_EQ(Item(2).price, 300) << "the capacity's second level";
    EXPECT_EQ(Item(1).price, 150) << "the speed's third level";
    EXPECT_EQ(Item(1).text_BuffLv->text(), "2级");
    EXPECT_EQ(data().arcData.ArcPlayerCap(), 4);
    EXPECT_FLOAT_EQ(data().arcData.ArcPlayerMoveSpeed(), 5.5f);
    EXPECT_NE(eng::PlayerPrefs::GetString("ArcData").find("\"playerSpeedLv\":2"), std::string::npos)
        << "a level is stored with the coins it cost";

    // 100 coins: the speed's 150 shows the video display; a closed video gives nothing, a watched one the level.
    ASSERT_TRUE(Video(Item(1)));
    EXPECT_FALSE(Video(Item(3))) << "the sell price's 20 still pays";
    ASSERT_TRUE(Press(1));
    ASSERT_TRUE(host->videoShowing());
    host->CancelVideo();
    Wait(0.1f);
    EXPECT_EQ(data().arcData.playerSpeedLv, 2);
    ASSERT_TRUE(Press(1));
    host->SkipVideo();
    EXPECT_EQ(data().arcData.playerSpeedLv, 3);
    EXPECT_EQ(DataManager::GetCoins(), 100) << "a level by video costs no coin";
    EXPECT_EQ(Item(1).price, 200);
    EXPECT_EQ(Item(1).text_BuffLv->text(), "3级");
}

TEST_F(Upgrades, AnItemShownPayableOffersTheVideoOnceAnotherUpgradeSpentTheCoins) {
    Open(160);
    ASSERT_FALSE(Video(Item(1)));
    ASSERT_FALSE(Video(Item(2)));
    ASSERT_TRUE(Press(2));
    EXPECT_EQ(DataManager::GetCoins(), 10);
    EXPECT_TRUE(Video(Item(1))) << "the speed's 50 no longer pays";
    ASSERT_TRUE(Press(1));
    EXPECT_TRUE(host->videoShowing());
    EXPECT_EQ(DataManager::GetCoins(), 10);
    EXPECT_EQ(data().arcData.playerSpeedLv, 0);
    host->CancelVideo();
}

}  // namespace
