// The connect band played in this process: the prop sub-panel opened by its two sides, the prop item's
// count within the stock, the pair joined into a level-3 prop, the wait when one level is missing, and the
// collection that completes a running arcade tutorial.
#include "band_fixture.h"
#include "services/guide/guide_manager.h"
#include "shell/panels/p_notice.h"

using namespace cr;

namespace {

using ConnectBand = test::BandGame;

// Opens the panel first from the level-1 side with 2 in stock, walks the count through its whole
// range, then opens it from the level-2 side with an empty stock.
TEST_F(ConnectBand, ASideOpensThePropPanelForItsLevelAndTheItemCountsWithinTheStock) {
    EnterBought([](ArcDataModel& arc) {
        arc.prop_Lv1 = 2;
        arc.prop_Lv2 = 0;
    });
    ArcBandConnectHandler& band = Connect();
    StandIn(band.monsterStackCollector.get());
    Wait(0.1f);
    ASSERT_TRUE(Panel().propPanel.IsOpen());
    EXPECT_TRUE(Avatar().isShowPanel);
    EXPECT_EQ(Avatar().arcBand.get(), &band);
    EXPECT_TRUE(Panel().propLv1->activeSelf());
    EXPECT_FALSE(Panel().propLv2->activeSelf());
    ArcPropItem& item = Item(1);
    EXPECT_EQ(item.text_PlaceCuont->text(), "1");
    EXPECT_FALSE(item.guided->activeSelf()) << "no tutorial runs";
    // With 2 in stock the count runs from 0 to 2. At 2 the right button goes off, at 0 both the
    // left and the place button do. The first row presses nothing and checks the state right after
    // opening.
    const struct {
        const char* press;
        int count;
        bool left, right, place;
    } steps[] = {{"", 1, true, true, true},
                 {"right", 2, true, false, true},
                 {"left", 1, true, true, true},
                 {"left", 0, false, true, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.count);
        const std::string press = s.press;
        if (press == "right") {
            EXPECT_TRUE(Press(item.btn_Right.get()));
        } else if (press == "left") {
            EXPECT_TRUE(Press(item.btn_Left.get()));
        }
        EXPECT_EQ(item.placeCount, s.count);
        EXPECT_EQ(item.text_PlaceCuont->text(), std::to_string(s.count));
        EXPECT_EQ(item.btn_Left->interactable, s.left);
        EXPECT_EQ(item.btn_Right->interactable, s.right);
        EXPECT_EQ(item.btn_Place->interactable, s.place);
    }
    ASSERT_TRUE(Press(Panel().propPanel.closeBtn.get()));
    StandAway();
    // Lets the closing finish before the avatar enters the other side, so the next opening is a
    // new one.
    Wait(1);
    // The level-2 side with none in stock: every button off.
    StandIn(band.cardStackCollector.get());
    Wait(0.1f);
    ASSERT_TRUE(Panel().propLv2->activeSelf());
    // The count is 1 here while the stock is 0, so the buttons have to follow the stock as well; a
    // check for a count of 0 alone would leave placing enabled.
    EXPECT_FALSE(Item(2).btn_Left->interactable || Item(2).btn_Right->interactable ||
                 Item(2).btn_Place->interactable);
    EXPECT_EQ(Item(2).placeCount, 1) << "back to one at every opening";
}

// Feeds three level-1 props and one level-2 prop. One cycle takes one of each, which leaves two
// level-1 props and nothing to pair them with.
TEST_F(ConnectBand, OneOfEachLevelMakesALevelThreePropAndTheSpareWaits) {
    EnterBought([](ArcDataModel& arc) {
        arc.prop_Lv1 = 5;
        arc.prop_Lv2 = 5;
        arc.prop_Lv3 = 0;
    });
    ListenTasks();
    ArcBandConnectHandler& band = Connect();
    PlaceOn(1, 3);
    EXPECT_EQ(data().arcData.prop_Lv1, 2) << "out of the stock at the press";
    EXPECT_EQ(Panel().propText[0]->text(), "2");
    // The two waits, 0.45 and 0.55 s after the press, enclose the moment the props leave. From
    // then on they are children of monsterParent, but they enter the monsters list only on
    // landing, so the two counts differ during the flight.
    Wait(0.45f);
    EXPECT_EQ(band.monsterParent->childCount(), 0) << "the props leave half a second after the press";
    Wait(0.1f);
    EXPECT_EQ(band.monsterParent->childCount(), 3);
    EXPECT_TRUE(band.monsters.empty()) << "counted once they have landed";
    EXPECT_FALSE(Panel().propPanel.IsOpen()) << "the press closed the panel";
    ASSERT_GE(WaitFor([&] { return band.monsters.size() == 3; }, 2), 0);
    // The check follows a landing by about a second, so the log is read only after the last of the
    // three has had time to run.
    Wait(1.1f);
    EXPECT_EQ(LoggedCount("原料不足，无法工作0  3"), 3)
        << "each landing checks, and the level-2 side is empty";
    EXPECT_FALSE(band.onWork);
    // This supplies the missing half. The waits then follow the cycle in order: work starts, the
    // product reaches the pile, and the work flag drops.
    PlaceOn(2, 1);
    ASSERT_GE(WaitFor([&] { return band.onWork; }, 3), 0);
    ASSERT_GE(WaitFor([&] { return band.connects.size() == 1; }, 6), 0);
    ASSERT_GE(WaitFor([&] { return !band.onWork; }, 2), 0);
    Wait(1.1f);
    EXPECT_TRUE(Logged("原料不足，无法工作0  2")) << "the check after the cycle finds one side empty";
    EXPECT_EQ(band.monsters.size(), 2u);
    EXPECT_TRUE(band.cards.empty());
    EXPECT_EQ(tasks[EventName::CompositePropLv3], 1);
    const CarryObject* product = band.connects.Top();
    EXPECT_EQ(product->lv, 3);
    EXPECT_EQ(product->value, 30);
    EXPECT_TRUE(Logged("检查工作"));
    // Making the prop has not changed the stock. It rises from 0 to 1 only once the avatar has
    // collected the product.
    StandIn(band.moneyStackPoint.get());
    ASSERT_GE(WaitFor([&] { return data().arcData.prop_Lv3 == 1; }, 2), 0);
    EXPECT_EQ(Panel().propText[2]->text(), "1");
}

TEST_F(ConnectBand, TheFirstCollectionDuringATutorialCompletesItsStep) {
    // Must be set before entering, because Enter otherwise clears all four tutorial flags and the
    // step under test would already be done.
    tutorialsDone = false;
    auto* guide = GuideManager::Instance();
    guide->guide_Arc1 = guide->guide_Arc2 = guide->guide_Arc3 = false;
    guide->guide_Arc4 = true;
    // The record holds one finished product. Loading puts it on the pile and empties the list, so
    // the same product is not held in both places.
    EnterBought([](ArcDataModel& arc) { arc.connectBandProduct = {{COT::Card, 3, 30, "Slime"}}; });
    Manager()->guideDirector = Manager();
    Listen({EventName::CompletedGuide, EventName::PlacePropLv1});
    ArcBandConnectHandler& band = Connect();
    ASSERT_EQ(band.connects.size(), 1u) << "restored from the record";
    EXPECT_TRUE(data().arcData.connectBandProduct.empty());
    // Hidden by hand so that finding it active later proves the completed tutorial switched it on.
    Panel().passLevelBtn->gameObject()->SetActive(false);
    StandIn(band.moneyStackPoint.get());
    ASSERT_GE(WaitFor([&] { return raised[EventName::CompletedGuide] == 1; }, 2), 0);
    EXPECT_FALSE(guide->guide_Arc4);
    EXPECT_TRUE(Panel().passLevelBtn->gameObject()->activeSelf()) << "the way out shows";
    EXPECT_TRUE(Logged("引导完成"));
    StandAway();
    // With the tutorial done, placing raises nothing for it.
    PlaceOn(1, 1);
    // Long enough for the prop to leave after half a second, so an event raised on the way would
    // have been counted.
    Wait(2);
    EXPECT_EQ(raised[EventName::PlacePropLv1], 0);
}

}  // namespace
