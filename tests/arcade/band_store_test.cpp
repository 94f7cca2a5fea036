// What the bands hold when the scene ends: written into the arcade record and lying on their piles at the
// next visit, and nothing lost or left running when the scene ends in the middle of a cycle, a flight onto
// the avatar or a placing (the sanitizer build catches a callback on a freed object).
#include "band_fixture.h"

using namespace cr;

namespace {

using BandStore = test::BandGame;

TEST_F(BandStore, WhatABandHoldsWhenTheSceneEndsLiesOnItsPileAtTheNextVisit) {
    // The card band: two pieces waiting, one cycle running, one product on the pile.
    EnterBought([](ArcDataModel& arc) { arc.cardBandProductNum = 1; });
    Give(3);
    DropInto(Card().stackCollector.get());
    ASSERT_GE(WaitFor([&] { return Card().onWork && Card().cubes.size() == 2; }, 3), 0);
    ASSERT_EQ(Card().cards.size(), 1u);
    ctx.scenes().LoadScene("Game");
    Wait(0.2f);
    EXPECT_EQ(data().arcData.cardBandProductNum, 4);
    // The monster band: one cycle running, two pieces waiting.
    Enter();
    EXPECT_EQ(Card().cards.size(), 4u);
    EXPECT_TRUE(Card().cubes.empty());
    EXPECT_EQ(data().arcData.cardBandProductNum, 0);
    Give(3);
    DropInto(Monster().stackCollector.get());
    ASSERT_GE(WaitFor([&] { return Monster().onWork && Monster().cubes.size() == 2; }, 3), 0);
    ctx.scenes().LoadScene("Game");
    Wait(0.2f);
    ASSERT_EQ(data().arcData.monsterBandProductNum.size(), 3u);
    for (const SCarryObject& item : data().arcData.monsterBandProductNum)
        EXPECT_EQ(item.monsterName, "Purplemonster");
    EXPECT_EQ(data().arcData.cardBandProductNum, 4) << "the card band's pile, untouched, went back too";
    // The connect band: two level-1 props and one level-2 prop waiting.
    Enter([](ArcDataModel& arc) { arc.prop_Lv1 = arc.prop_Lv2 = 5; });
    EXPECT_EQ(Monster().monsters.size(), 3u);
    EXPECT_TRUE(data().arcData.monsterBandProductNum.empty());
    ArcBandConnectHandler& band = Connect();
    PlaceOn(1, 2);
    ASSERT_GE(WaitFor([&] { return band.monsters.size() == 2; }, 2), 0);
    PlaceOn(2, 1);
    ASSERT_GE(WaitFor([&] { return band.cards.size() == 1; }, 2), 0);
    EXPECT_FALSE(band.onWork) << "its check is a second away";
    ctx.scenes().LoadScene("Game");
    Wait(0.2f);
    EXPECT_EQ(data().arcData.connectBandProduct.size(), 1u);
    EXPECT_EQ(data().arcData.connectBandMonsters.size(), 1u);
    EXPECT_TRUE(data().arcData.connectBandCards.empty());
    Enter();
    EXPECT_EQ(Connect().connects.size(), 1u);
    EXPECT_EQ(Connect().monsters.size(), 1u);
    EXPECT_TRUE(Connect().cards.empty());
    EXPECT_EQ(Connect().monsterParent->childCount(), 1);
    Wait(3);
    EXPECT_FALSE(Connect().onWork) << "a single prop does not start a cycle";
}

TEST_F(BandStore, LeavingInTheMiddleOfACycleLosesNothing) {
    const char* targets[] = {"Game", "ArcadeIdle", "CardGame"};
    // Seconds after the first piece is dropped: landing, feeding, on the belt, onto the pile, the second
    // cycle.
    const float moments[] = {0.5f, 1.6f, 2.6f, 4.2f, 5.6f, 7.3f};
    for (size_t i = 0; i < std::size(moments); ++i) {
        SCOPED_TRACE(moments[i]);
        EnterBought([](ArcDataModel& arc) {
            arc.cardBandProductNum = 0;
            arc.oriPointNum = 0;
        });
        const int before = data().arcData.prop_Lv1;
        Give(2);
        StandIn(Card().stackCollector.get());
        ASSERT_GE(WaitFor([&] { return Avatar().CarriedCount() < 2; }, 1), 0);
        Wait(moments[i] - 0.3f);
        // The rest of the visit on the output pile, collecting what comes.
        StandIn(Card().moneyStackPoint.get());
        Wait(0.3f);
        ctx.scenes().LoadScene(targets[i % 3]);
        Wait(1.5f);
        const ArcDataModel& arc = data().arcData;
        // Back in the arcade at once, the record's products lie on the pile already.
        const int onPile = Manager() ? static_cast<int>(Card().cards.size()) : 0;
        EXPECT_EQ(arc.prop_Lv1 + arc.cardBandProductNum + onPile + arc.oriPointNum, before + 2)
            << "every collect point is carried, waiting, in the making, on the pile or in the stock";
        Enter();
        ctx.scenes().LoadScene("Game");
        Wait(0.2f);
    }
}

TEST_F(BandStore, LeavingWhileProductsFlyOntoTheAvatarOrPropsOntoASideLosesNothing) {
    for (float leaveAfter : {0.6f, 1.1f}) {
        SCOPED_TRACE(leaveAfter);
        EnterBought([](ArcDataModel& arc) { arc.cardBandProductNum = 2; });
        const int before = data().arcData.prop_Lv1;
        StandIn(Card().moneyStackPoint.get());
        Wait(leaveAfter);
        ctx.scenes().LoadScene("Game");
        Wait(1.5f);
        EXPECT_EQ(data().arcData.prop_Lv1 + data().arcData.cardBandProductNum, before + 2);
        data().arcData.cardBandProductNum = 0;
    }
    // Placed props: before they leave the avatar, on their way to the side, and a pair on its way in.
    for (float leaveAfter : {0.3f, 1.0f, 3.8f}) {
        SCOPED_TRACE(leaveAfter);
        EnterBought([](ArcDataModel& arc) {
            arc.prop_Lv1 = arc.prop_Lv2 = 4;
            arc.connectBandProduct.clear();
            arc.connectBandCards.clear();
            arc.connectBandMonsters.clear();
        });
        if (leaveAfter > 3) {
            PlaceOn(2, 1);
            Wait(1.6f);
        }
        PlaceOn(1, 1);
        Wait(leaveAfter);
        ctx.scenes().LoadScene("ArcadeIdle");
        Wait(1.5f);
        const ArcDataModel& arc = data().arcData;
        const int joined =
            static_cast<int>(arc.connectBandProduct.size()) + static_cast<int>(Connect().connects.size());
        EXPECT_EQ(arc.prop_Lv1 + static_cast<int>(Connect().monsters.size()) + joined, 4);
        EXPECT_EQ(arc.prop_Lv2 + static_cast<int>(Connect().cards.size()) + joined, 4);
        if (leaveAfter > 3) {
            EXPECT_EQ(joined, 1) << "the pair on its way in is stored as its product";
        }
        ctx.scenes().LoadScene("Game");
        Wait(0.2f);
    }
}

}  // namespace
