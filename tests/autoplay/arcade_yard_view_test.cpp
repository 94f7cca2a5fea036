// The bot's reading of the yard for its errands, and what it counts as bought between two looks: a band
// opened, upgrade levels gained, a pay-in zone paid off (hidden, or showing its next piece's higher cost),
// never a zone merely paid into.
#include "autoplay/arcade_yard_view.h"

#include <gtest/gtest.h>

namespace cr::autoplay {
namespace {

using nlohmann::json;

// One look at the yard, with the arguments as the parts that differ between two looks. The connect
// band leaves out its price, output and pay point, so the parser must cope with absent members.
json Yard(const char* cardState, int speedLv, int decorCost, bool decorShown, bool sellShown) {
    // A brace list whose items are all pairs led by a string becomes a JSON object, any other an
    // array. Hence the extra braces round the single sell item, pay-in zone and upgrade: they make
    // arrays of one.
    return {
        {"coins", 120},
        {"stock", {{"prop_Lv1", 5}, {"prop_Lv2", 1}, {"prop_Lv3", 0}}},
        {"bands",
         {{"card",
           {{"state", cardState},
            {"shown", true},
            {"price", 3},
            {"output", 2},
            {"inputAt", {2.5, 0, -0.8}},
            {"outputAt", {5.1, 0, -0.8}},
            {"payAt", {3.8, 0, -0.1}}}},
          {"connect",
           {{"state", "locked"}, {"inputAt", {{"lv1", {-5.6, 0, 5.8}}, {"lv2", {-2.1, 0, 5.8}}}}}}}},
        {"truck",
         {{"coinPile", 4},
          {"coinZone", {{"at", {3.7, 0, -6.2}}}},
          {"sellItems",
           {{{"propLv", 1},
             {"stock", 5},
             {"count", 1},
             {"sell", {{"path", "S/SellItem1/SellBtn"}, {"shown", sellShown}, {"interactable", true}}},
             {"right", {{"path", "S/SellItem1/RightBtn"}, {"shown", true}, {"interactable", false}}}}}}}},
        {"payIn",
         {{{"name", "DecorLeft"}, {"cost", decorCost}, {"shown", decorShown}, {"at", {-6.8, 0, -2.9}}}}},
        {"upgrades", {{{"type", 1}, {"level", speedLv}, {"price", 50}, {"path", "U/Upgrade1/UpgradeBtn"}}}},
        {"upgradeSpot", {{"at", {6.3, 0, 11.2}}, {"front", {6.3, 0, 9.6}}}}};
}

TEST(ArcadeYardView, ReadsTheErrandsPointsAndTheButtonsThatCanBePressed) {
    const ArcadeYard y = ParseYard(Yard("idle", 0, 10, true, true));
    EXPECT_EQ(y.coins, 120);
    // Stock is indexed from zero, so prop_Lv1 sits at 0.
    EXPECT_EQ(y.stock[0], 5);
    const YardBand* card = y.Band("card");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->locked);
    EXPECT_EQ(card->output, 2);
    // The card band gives one plain point, which is read as input1; the connect band splits its
    // input into lv1 and lv2, and the second becomes input2.
    EXPECT_DOUBLE_EQ(card->input1.x, 2.5);
    const YardBand* connect = y.Band("connect");
    ASSERT_NE(connect, nullptr);
    EXPECT_TRUE(connect->locked);
    EXPECT_DOUBLE_EQ(connect->input2.x, -2.1) << "the connect band's level-2 side";
    EXPECT_EQ(y.Band("monster"), nullptr);
    ASSERT_EQ(y.sellRows.size(), 1u);
    EXPECT_EQ(y.sellRows[0].sell, "S/SellItem1/SellBtn");
    EXPECT_EQ(y.sellRows[0].more, "") << "a count button that takes no press is none";
    EXPECT_EQ(y.truckCoins, 4);
    EXPECT_TRUE(y.upgradeAt.known);
    EXPECT_DOUBLE_EQ(y.upgradeFront.z, 9.6);
    // The button still reports itself interactable here, so being hidden is enough to leave its
    // path empty.
    EXPECT_EQ(ParseYard(Yard("idle", 0, 10, true, false)).sellRows[0].sell, "") << "hidden";
}

TEST(ArcadeYardView, CountsWhatWasBoughtBetweenTwoLooks) {
    struct Case {
        const char* what;
        json after;
        int bought;
    };
    // The look before: card band locked, speed at level 0, and 10 still to pay at DecorLeft, which
    // is on show.
    const json before = Yard("locked", 0, 10, true, true);
    // A cost that falls from 10 to 4 is a part payment and counts nothing, while a rise to 20
    // means the piece was finished. Levels count singly, so a band and a level give 1 + 1 = 2.
    const Case cases[] = {
        {"nothing changed", before, 0},
        {"the card band opened", Yard("idle", 0, 10, true, true), 1},
        {"two speed levels", Yard("locked", 2, 10, true, true), 2},
        {"a zone paid into, not off", Yard("locked", 0, 4, true, true), 0},
        {"a zone paid off, its next piece costs more", Yard("locked", 0, 20, true, true), 1},
        {"a zone paid off and hidden", Yard("locked", 0, 0, false, true), 1},
        {"a band and a level", Yard("idle", 1, 10, true, true), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArcadeYard::BoughtBetween(ParseYard(before), ParseYard(c.after)), c.bought) << c.what;
}

}  // namespace
}  // namespace cr::autoplay
