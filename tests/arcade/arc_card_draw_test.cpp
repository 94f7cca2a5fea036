// The card draw and the contest entry in the whole game: a ten-draw with seven props draws seven cards
// into the collection and lays them out in two rows at the smallest scale, a single draw one card in the
// middle at full size; the contest tiers open by coins and owned cards, a refused press pays nothing, and
// an accepted tier takes its fee and loads the contest.
#include "arcade_trade_fixture.h"
#include "shell/panels/view_name.h"

using namespace cr;

namespace {

using ArcCardDrawGame = test::ArcadeTrade;

void ExpectSlot(const RewardCardItem& item, float x, float y, float scale) {
    EXPECT_TRUE(item.gameObject()->activeSelf()) << item.gameObject()->name();
    EXPECT_NEAR(item.transform()->localPosition().x, x, 1e-2f) << item.gameObject()->name();
    EXPECT_NEAR(item.transform()->localPosition().y, y, 1e-2f) << item.gameObject()->name();
    EXPECT_NEAR(item.transform()->localScale().x, scale, 1e-3f) << item.gameObject()->name();
}

TEST_F(ArcCardDrawGame, ATenDrawWithSevenPropsDrawsSevenCardsAndASingleDrawOneInTheMiddle) {
    Enter([](ArcDataModel& arc) {
        arc.prop_Lv1 = 1;
        arc.prop_Lv2 = 7;
    });
    StepOn(StandZone("CardDraw"), 1);
    Wait(0.5f);
    ASSERT_TRUE(Panel().cardDrawPanel.IsOpen()) << "the stand opens the card draw";
    ArcCardDraw& draw = CardDraw();
    EXPECT_TRUE(Enabled(draw.btn_Once));
    EXPECT_FALSE(Enabled(draw.btn_Ten)) << "one level-1 prop: only the single draw";
    ASSERT_TRUE(Press(draw.btn_Change.get()));
    ASSERT_EQ(draw.prop_Lv, 2);
    EXPECT_TRUE(Enabled(draw.btn_Ten));
    const int owned = data().GetCardAllCount();
    ASSERT_TRUE(Press(draw.btn_Ten.get()));
    EXPECT_EQ(data().arcData.prop_Lv2, 0) << "the props are taken as the draw starts";
    EXPECT_EQ(draw.rewardCount, 7);
    EXPECT_EQ(data().GetCardAllCount(), owned) << "the cards come when the chest has opened";
    for (auto* b : {&draw.btn_Once, &draw.btn_Ten, &draw.btn_Change, &draw.btn_Close, &draw.btn_Cancel})
        EXPECT_FALSE(Enabled(*b));
    ASSERT_GE(WaitFor([&] { return !draw.drawing(); }, 2), 0);
    EXPECT_EQ(data().GetCardAllCount(), owned + 7);
    ASSERT_EQ(draw.drawn().size(), 7u);
    Wait(1);
    for (int j = 0; j < 5; ++j) ExpectSlot(*draw.rewardCards[static_cast<size_t>(j)], -360 + 180.f * j, 135, 0.4f);
    ExpectSlot(*draw.rewardCards[5], -360, -135, 0.4f);
    ExpectSlot(*draw.rewardCards[6], -180, -135, 0.4f);
    for (int j = 7; j < 10; ++j) EXPECT_FALSE(draw.rewardCards[static_cast<size_t>(j)]->gameObject()->activeSelf());
    EXPECT_TRUE(Enabled(draw.btn_Cancel) && Enabled(draw.btn_Close) && Enabled(draw.btn_Change));
    EXPECT_FALSE(Enabled(draw.btn_Once) || Enabled(draw.btn_Ten)) << "no level-2 props are left";

    ASSERT_TRUE(Press(draw.btn_Cancel.get()));
    EXPECT_FALSE(draw.rewarded->gameObject()->activeSelf());
    ASSERT_TRUE(Press(draw.btn_Change.get()));
    ASSERT_TRUE(Press(draw.btn_Change.get()));
    ASSERT_EQ(draw.prop_Lv, 1);
    ASSERT_TRUE(Press(draw.btn_Once.get()));
    Wait(2.5f);
    EXPECT_EQ(data().GetCardAllCount(), owned + 8);
    ExpectSlot(*draw.rewardCards[0], 0, 0, 1);
    EXPECT_FALSE(draw.rewardCards[1]->gameObject()->activeSelf());
    EXPECT_EQ(data().arcData.prop_Lv1, 0);
}

TEST_F(ArcCardDrawGame, EachTierOpensByCoinsAndCardsAndTheChosenOneTakesItsFee) {
    const struct {
        int coins, cards;
        std::array<bool, 4> open;
    } cases[] = {{20, 5, {true, false, false, false}},  // exactly enough for tier 1
                 {25, 10, {true, false, false, false}},  // tier 2 wants 30 coins
                 {100, 6, {true, true, false, false}},   // tier 3 wants more than 6 cards
                 {100, 7, {true, true, true, false}},
                 {19, 50, {false, false, false, false}}};
    Enter();
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.cards) + " cards");
        data().playerData.coins = c.coins;
        OwnCards(c.cards);
        StepOn(StandZone("CardGame"), 1);
        Wait(0.5f);
        ASSERT_TRUE(Panel().cardGamePanel.IsOpen());
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Enabled(CardGame().mode[i]), c.open[i]) << "tier " << i + 1;
        ASSERT_TRUE(Press(Panel().cardGamePanel.closeBtn.get()));
        StandAway();
        Wait(0.5f);
    }
    // A press on a closed tier (the coins went meanwhile) pays nothing and goes nowhere.
    data().playerData.coins = 100;
    OwnCards(6);
    CardGame().OnClick_ModeBtn(3);
    Wait(0.5f);
    EXPECT_EQ(DataManager::GetCoins(), 100);
    EXPECT_EQ(scene(), "ArcadeIdle");
    EXPECT_FALSE(Shown(ViewName::TransitionPanel));

    // Exactly enough: tier 1 leaves no coins, and the contest loads at that tier.
    data().playerData.coins = 20;
    OwnCards(5);
    StepOn(StandZone("CardGame"), 1);
    Wait(0.5f);
    ASSERT_TRUE(Press(CardGame().mode[0].get()));
    EXPECT_EQ(DataManager::GetCoins(), 0);
    EXPECT_EQ(data().CardGameMode, 1);
    EXPECT_FALSE(Shown(ViewName::ArcadeIdlePanel)) << "the arcade panel closes (and saves) as the contest opens";
    Wait(1.5f);
    EXPECT_EQ(scene(), "CardGame");
}

}  // namespace
