// The bands played in this process: buying the card band coin by coin, the cycle that makes one product of
// each collect point one at a time, the piles without a bound but the avatar's capacity, the collection
// into the stock, and the monster band's level-2 props.
#include "band_fixture.h"
#include "data/config.h"
#include "platform/prefs/prefs.h"
#include "services/guide/guide_manager.h"

using namespace cr;

namespace {

using Bands = test::BandGame;

// The avatar has 2 coins for a price of 3, so the purchase stalls at 1 remaining and is finished
// by coins that arrive while it still stands in the zone.
TEST_F(Bands, TheCardBandTakesOneCoinPerTickAndOpensAtItsPrice) {
    Enter();
    data().UpdataCoins(2 - DataManager::GetCoins());
    Listen({EventName::UnLockCardBand});
    ArcBandCardHandler& card = Card();
    ASSERT_TRUE(card.bandCardUnLockCollider->gameObject()->activeInHierarchy());
    EXPECT_FALSE(card.bandCard->gameObject()->activeSelf()) << "no machine while locked";
    EXPECT_FALSE(Monster().gameObject()->activeSelf()) << "the monster band waits for the card band";
    EXPECT_EQ(card.bandCardUnLockText->text, "3");
    StandIn(card.bandCardUnLockCollider.get());
    // The first coin is taken between 0.28 and 0.38 s after entering; the checks before and after
    // it fix that first tick.
    Wait(0.28f);
    EXPECT_EQ(card.bandCardUnLockText->text, "3") << "one full tick after entering";
    Wait(0.1f);
    EXPECT_EQ(card.bandCardUnLockText->text, "2");
    EXPECT_EQ(DataManager::GetCoins(), 1);
    // Several ticks pass here, but only one coin is left to take. The remaining price must stay at
    // 1 and the band locked, with the coins at 0 and not below.
    Wait(1.5f);
    EXPECT_EQ(card.bandCardUnLockText->text, "1");
    EXPECT_EQ(DataManager::GetCoins(), 0);
    EXPECT_TRUE(data().arcData.cardBandOnLock);
    EXPECT_EQ(raised[EventName::UnLockCardBand], 0);
    // The avatar has not left the zone, so payment has to resume by itself. One of the 5 coins
    // covers the remaining price and 4 are left.
    data().UpdataCoins(5);
    Wait(0.35f);
    EXPECT_EQ(raised[EventName::UnLockCardBand], 1);
    EXPECT_FALSE(data().arcData.cardBandOnLock);
    EXPECT_EQ(DataManager::GetCoins(), 4) << "not a coin more than the price";
    EXPECT_FALSE(card.bandCardUnLockCollider->gameObject()->activeSelf());
    EXPECT_TRUE(card.bandCard->gameObject()->activeSelf());
    EXPECT_EQ(card.bandCard->currentStateName(), "Upgrade");
    EXPECT_NE(eng::PlayerPrefs::GetString("ArcData").find("\"cardBandOnLock\":false"), std::string::npos)
        << "stored with the coin that bought it";
    // Outside a tutorial the next band opens at once.
    EXPECT_TRUE(Monster().gameObject()->activeSelf());
    EXPECT_EQ(Monster().bandMonsterUnLockText->text, "4");
    EXPECT_FALSE(Connect().gameObject()->activeSelf());
    // The avatar still stands where the zone was. Further ticks must neither take coins nor raise
    // the unlock a second time.
    Wait(2);
    EXPECT_EQ(raised[EventName::UnLockCardBand], 1);
    EXPECT_EQ(DataManager::GetCoins(), 4);
}

// Drops three pieces and records when the machine starts each cycle, to show that the cycles run
// one after another although all pieces are there from the start.
TEST_F(Bands, EachCollectPointMakesOneProductOneCycleAtATime) {
    EnterBought([](ArcDataModel& arc) { arc.cardBandProductNum = 0; });
    ListenTasks();
    Listen({EventName::UsePoint});
    ArcBandCardHandler& card = Card();
    std::vector<double> produce;
    // Has to be attached before the first piece is dropped, or the first cycle start could be
    // missed.
    card.bandCard->AddStateEnterListener(&ctx.root(), [&](const eng::AnimatorStateInfo& s) {
        if (s.IsName("Produce")) produce.push_back(ctx.time().time());
    });
    Give(3);
    StandIn(card.stackCollector.get());
    // The carried count going from 3 to 2 marks the first drop, which is the zero point for the
    // timing below.
    ASSERT_GE(WaitFor([&] { return Avatar().CarriedCount() == 2; }, 1), 0);
    const double firstDrop = ctx.time().time();
    ASSERT_GE(WaitFor([&] { return Avatar().CarriedCount() == 0; }, 1), 0);
    StandAway();
    EXPECT_TRUE(card.cubes.empty()) << "pieces count once they have landed";
    ASSERT_GE(WaitFor([&] { return card.cubes.size() == 3; }, 2), 0);
    // One event for each piece dropped in, not one for the whole load.
    EXPECT_EQ(raised[EventName::UsePoint], 3);
    // Three products on the pile do not yet mean the last cycle is over, so the work flag is
    // awaited too. The first cycle starts about 3 s after the drop and the others more than 5.5 s
    // apart, so the third begins after 14 s at the earliest, and 25 s leaves room for it.
    ASSERT_GE(WaitFor([&] { return card.cards.size() == 3 && !card.onWork; }, 25), 0);
    ASSERT_EQ(produce.size(), 3u);
    // Landing 1 s after the drop, the check 1 s later, the feed into the mouth 1 s more.
    EXPECT_NEAR(produce[0] - firstDrop, 3, 0.1);
    for (size_t i = 1; i < produce.size(); ++i)
        EXPECT_GT(produce[i] - produce[i - 1], 5.5) << "a cycle, a second's pause and a second's feed apart";
    EXPECT_TRUE(card.cubes.empty());
    EXPECT_EQ(tasks[EventName::MakingPropLv1], 3);
    for (eng::GameObject* g : card.cards.Objects()) {
        const CarryObject* item = g->GetComponent<CarryObject>();
        EXPECT_EQ(item->cot, COT::Card);
        EXPECT_EQ(item->lv, 1);
        EXPECT_EQ(item->value, 10);
    }
    // Gives the last product time to come to rest. The third one has index 2, so it lies 2 x 0.07
    // = 0.14 above the stack point.
    Wait(1);
    const eng::Vector3 base = card.stackPoint->position();
    EXPECT_NEAR(card.cards.Objects()[2]->transform()->position().y - base.y, 0.14f, 1e-3f)
        << "0.07 a product";
}

// Capacity level 3 lets the avatar carry 3 + 3 = 6. The 50 stored products and the 20 pieces on
// the main pile both exceed that, so a limit wrongly applied to a pile would show.
TEST_F(Bands, ThePilesHaveNoBoundButTheAvatarCarriesOnlyItsCapacity) {
    EnterBought([](ArcDataModel& arc) {
        arc.playerCapLv = 3;
        arc.cardBandProductNum = 50;
        arc.oriPointNum = 20;
    });
    ArcBandCardHandler& card = Card();
    EXPECT_EQ(card.cards.size(), 50u);
    // The count is cleared once the products have been built from it; left in the record, they
    // would exist twice.
    EXPECT_EQ(data().arcData.cardBandProductNum, 0) << "the count lies on the pile now";
    EXPECT_NEAR(card.cards.Objects()[49]->transform()->position().y - card.stackPoint->position().y,
                0.07f * 49, 1e-3f);
    StandOnPile();
    ASSERT_GE(WaitFor([&] { return Avatar().CarriedCount() == 6; }, 2), 0);
    // With pieces still on the pile, staying at 6 for several more ticks shows that the capacity
    // ended the pick-up.
    Wait(0.5f);
    EXPECT_EQ(Avatar().CarriedCount(), 6);
    DropInto(card.stackCollector.get());
    Wait(1);
    // The machine starts feeding while pieces may still be landing, so a single reading could miss
    // the fullest moment. The size is sampled each frame for a second and the highest value kept.
    size_t most = card.cubes.size();
    for (int i = 0; i < 60; ++i, Wait(1.f / 60)) most = std::max(most, card.cubes.size());
    EXPECT_GE(most, 5u) << "six dropped, one already fed";
    // The fifth piece lies in the second layer of four, 4 flattened units up.
    eng::Transform* pile = card.cubeParent.get();
    ASSERT_GE(pile->childCount(), 5);
    // Indexes 0 to 3 fill the first layer, so index 4 is the first to be raised.
    EXPECT_NEAR(pile->GetChild(4)->localPosition().y, 2, 1e-3f);
}

TEST_F(Bands, StandingOnTheOutputPileMovesItsProductsIntoTheStock) {
    // Both this and the flag below must be set before entering, because Enter clears the tutorial
    // flags of a player who is past them.
    tutorialsDone = false;
    GuideManager::Instance()->guide_Arc1 = true;
    EnterBought([](ArcDataModel& arc) { arc.cardBandProductNum = 3; });
    // A tutorial runs: the hint after the first collection of the visit shows once.
    Manager()->guideDirector = Manager();
    Listen({EventName::GetProduct});
    const int stock = data().arcData.prop_Lv1;
    ArcBandCardHandler& card = Card();
    StandIn(card.moneyStackPoint.get());
    Wait(0.4f);
    EXPECT_EQ(card.cards.size(), 2u) << "the first product flies onto the back";
    EXPECT_EQ(data().arcData.prop_Lv1, stock) << "and counts when it has landed";
    // Between leaving the pile and landing, a product is in neither the pile nor the stock, so the
    // stock is awaited separately.
    ASSERT_GE(WaitFor([&] { return data().arcData.prop_Lv1 == stock + 1; }, 1), 0);
    EXPECT_EQ(raised[EventName::GetProduct], 1);
    EXPECT_EQ(Panel().propText[0]->text(), std::to_string(stock + 1));
    EXPECT_TRUE(Panel().totPanel->activeSelf());
    EXPECT_TRUE(card.showGuided);
    // Hidden by hand, so that a second showing during the next two collections would be noticed.
    Panel().totPanel->SetActive(false);
    // The avatar never leaves the zone; the other two products follow without it stepping on
    // again.
    ASSERT_GE(WaitFor([&] { return data().arcData.prop_Lv1 == stock + 3; }, 2), 0);
    EXPECT_EQ(raised[EventName::GetProduct], 3);
    EXPECT_FALSE(Panel().totPanel->activeSelf()) << "once a visit";
    EXPECT_NE(eng::PlayerPrefs::GetString("ArcData").find("\"prop_Lv1\":" + std::to_string(stock + 3)),
              std::string::npos);
    Wait(1);
    EXPECT_EQ(Avatar().objectHolder->transform()->childCount(), 0) << "the products are gone once counted";
}

// Follows a single piece through the monster band, from the feed to the stock, and checks that
// this band raises none of the events listened for.
TEST_F(Bands, TheMonsterBandMakesLevelTwoPropsThatWaitUnderItsScanner) {
    EnterBought();
    ListenTasks();
    Listen({EventName::UsePoint, EventName::GetProduct});
    ArcBandMonsterHandler& monster = Monster();
    Give(1);
    DropInto(monster.stackCollector.get());
    ASSERT_GE(WaitFor([&] { return monster.onWork; }, 3), 0);
    // Timing starts when the work flag rises, which is before the feed, so the expected time is 1
    // + 0.3 + 4.85 = 6.15 s, give or take 0.1.
    const double start = ctx.time().time();
    ASSERT_GE(WaitFor([&] { return monster.monsters.size() == 1; }, 10), 0);
    // Fed for 1 s, made 0.3 s into the cycle, then 0.5 + 2 + 1.35 + 1 s along the belt.
    EXPECT_NEAR(ctx.time().time() - start, 1 + 0.3 + 4.85, 0.1);
    EXPECT_TRUE(monster.onWork) << "on the pile before its cycle ends";
    // The product reaches the pile while the cycle is still running, so the task is checked only
    // after the work flag has dropped.
    ASSERT_GE(WaitFor([&] { return !monster.onWork; }, 2), 0);
    EXPECT_EQ(tasks[EventName::MakingPropLv2], 1);
    const CarryObject* item = monster.monsters.Top();
    EXPECT_EQ(item->lv, 2);
    EXPECT_EQ(item->value, 15);
    const int stock = data().arcData.prop_Lv2;
    StandIn(monster.moneyStackPoint.get());
    // After half a second the product is on the avatar's back but not yet counted, which is the
    // only time its place there can be checked.
    Wait(0.5f);
    ASSERT_EQ(Avatar().objectHolder->transform()->childCount(), 1);
    EXPECT_GT(Avatar().objectHolder->transform()->GetChild(0)->localPosition().z, 0.05f)
        << "a quarter further forward on the back";
    ASSERT_GE(WaitFor([&] { return data().arcData.prop_Lv2 == stock + 1; }, 1), 0);
    EXPECT_EQ(Panel().propText[1]->text(), std::to_string(stock + 1));
    // The card band raises UsePoint for each piece dropped in. Both listeners were attached before
    // the drop here, so the zeros cover the whole run.
    EXPECT_EQ(raised[EventName::UsePoint], 0);
    EXPECT_EQ(raised[EventName::GetProduct], 0);
}

}  // namespace
