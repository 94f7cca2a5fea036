// The truck's and the card draw's small rules: what props fetch with the sell upgrade, where the truck's
// pile puts its n-th coin, the card odds of each prop level, where drawn cards are laid out, and what each
// contest tier asks of the player.
#include <gtest/gtest.h>

#include "arcade/card_draw/arc_draw_rules.h"
#include "arcade/truck/arc_sell_rules.h"

using namespace cr;
using eng::Vector3;

namespace {

// A piece sells for its level's base price, 10, 15 or 30, plus one coin per sell upgrade level.
// Three level 2 props at upgrade 2 fetch 3 * (15 + 2) = 51.
TEST(ArcTradeRules, PropsFetchTheirLevelsPricePlusTheSellUpgradeAndASaleNeverOverflows) {
    const struct {
        int propLv, sellLv, count, each, total;
    } cases[] = {{1, 0, 1, 10, 10}, {2, 0, 1, 15, 15}, {3, 0, 4, 30, 120}, {2, 2, 3, 17, 51}, {3, 5, 0, 35, 0}};
    for (auto c : cases) {
        // The trace packs both levels into one number: 202 is prop level 2 with sell level 2.
        SCOPED_TRACE(c.propLv * 100 + c.sellLv);
        // The second argument is the price to fall back on when the level is unknown; 0 here would
        // make a missing table entry show up as a wrong price.
        const int base = arc::SellBasePrice(c.propLv, 0);
        EXPECT_EQ(arc::SaleCoins(1, base, c.sellLv), c.each);
        EXPECT_EQ(arc::SaleCoins(c.count, base, c.sellLv), c.total);
    }
    // A level the table does not know keeps the price it had.
    EXPECT_EQ(arc::SellBasePrice(4, 12), 12);
    // The price of one piece, 2000000030, still fits an int, but the total of about 4e18 does not,
    // so the limit has to hold before the result is narrowed.
    EXPECT_EQ(arc::SaleCoins(2000000000, 30, 2000000000), 1000000000) << "held to the coin range";
    EXPECT_EQ(arc::SaleCoins(-3, 10, 0), 0) << "never pays a negative amount";
}

// Coin k takes column k % 5 along right from -0.4, row k / 5 % 5 along forward from 0.8 downwards,
// both in steps of 0.4, and layer k / 25 upwards from -0.1 in steps of 0.2. Coin 51 is layer 2,
// row 0, column 1: (0.0, 0.3, 0.8).
TEST(ArcTradeRules, TheTrucksPileLaysLayersOfTwentyFiveFiveByFive) {
    const Vector3 origin(2, 1, -6), right(1, 0, 0), forward(0, 0, 1);
    const struct {
        int k;
        Vector3 offset;
    } cases[] = {{0, {-0.4f, -0.1f, 0.8f}}, {4, {1.2f, -0.1f, 0.8f}},  {5, {-0.4f, -0.1f, 0.4f}},
                 {24, {1.2f, -0.1f, -0.8f}}, {25, {-0.4f, 0.1f, 0.8f}}, {51, {0.0f, 0.3f, 0.8f}}};
    for (auto c : cases) {
        const Vector3 at = arc::CoinPilePlace(origin, right, forward, c.k);
        EXPECT_NEAR(at.x, origin.x + c.offset.x, 1e-5f) << c.k;
        EXPECT_NEAR(at.y, origin.y + c.offset.y, 1e-5f) << c.k;
        EXPECT_NEAR(at.z, origin.z + c.offset.z, 1e-5f) << c.k;
    }
    // A turned pile lays along its own right and forward, stacking along the world's up.
    const Vector3 turned = arc::CoinPilePlace({0, 0, 0}, {0, 0, -1}, {1, 0, 0}, 26);
    // Coin 26 is column 1, row 0, layer 1: its offset along right is 0, so only the 0.8 along
    // forward shows, here on the world's x.
    EXPECT_NEAR(turned.x, 0.8f, 1e-5f);
    EXPECT_NEAR(turned.y, 0.1f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
}

TEST(ArcTradeRules, HigherPropsDrawBetterCardsAndOnlyLevelThreeCanGiveALevelFive) {
    const std::vector<float> expected[] = {{40, 32, 25, 3, 0}, {35, 35, 25, 5, 0}, {15, 25, 35, 20, 5}};
    for (int lv = 1; lv <= 3; ++lv) {
        const auto& w = arc::CardLvWeights(lv);
        EXPECT_EQ(w, expected[lv - 1]) << lv;
        float sum = 0;
        for (float v : w) sum += v;
        // An exact comparison works because the weights are small whole numbers, which floats add
        // without rounding.
        EXPECT_EQ(sum, 100) << lv;
    }
    EXPECT_EQ(arc::CardLvWeights(0), arc::CardLvWeights(1)) << "an unknown level draws as level 1";
    // Card levels with no chance are left out of the text, so level 1 props list four entries and
    // level 3 props five.
    EXPECT_EQ(arc::OddsText(1), "1★40%  2★32%  3★25%  4★3%");
    EXPECT_EQ(arc::OddsText(3), "1★15%  2★25%  3★35%  4★20%  5★5%");
}

// The scale drops by 0.15 for each card after the first, from 1 to the floor of 0.4 reached at
// five cards. A second row fills from the left instead of being centred: of seven cards, the last
// two lie at -360 and -180.
TEST(ArcTradeRules, DrawnCardsLieInRowsOfFiveShrinkingToAFloor) {
    const struct {
        int count, j;
        float x, y, scale;
    } cases[] = {{1, 0, 0, 0, 1},        {2, 0, -225, 0, 0.85f}, {2, 1, 225, 0, 0.85f}, {5, 4, 360, 0, 0.4f},
                 {7, 0, -360, 135, 0.4f}, {7, 4, 360, 135, 0.4f}, {7, 5, -360, -135, 0.4f}, {7, 6, -180, -135, 0.4f},
                 {10, 9, 360, -135, 0.4f}, {3, 1, 0, 0, 0.7f}};
    for (auto c : cases) {
        SCOPED_TRACE(c.count * 100 + c.j);
        const arc::RewardSlot slot = arc::RewardSlotOf(c.count, c.j);
        EXPECT_NEAR(slot.pos.x, c.x, 1e-3f);
        EXPECT_NEAR(slot.pos.y, c.y, 1e-3f);
        EXPECT_NEAR(slot.scale, c.scale, 1e-5f);
    }
}

TEST(ArcTradeRules, EachContestTierAsksItsFeeAndMoreThanTierPlusThreeCards) {
    for (int tier = 1; tier <= arc::kContestTiers; ++tier) EXPECT_EQ(arc::ContestFee(tier), 10 * tier + 10);
    using Why = std::vector<std::string>;
    // The limits are exact: tier 1 accepts 20 coins and 5 cards, and one less of either is
    // refused. The reasons are compared in order, cards before coins.
    const struct {
        int tier, coins, cards;
        Why why;
    } cases[] = {{1, 20, 5, {}},        {2, 20, 5, {"cards", "coins"}}, {1, 19, 5, {"coins"}}, {1, 20, 4, {"cards"}},
                 {3, 40, 7, {}},        {3, 39, 100, {"coins"}},        {4, 50, 7, {"cards"}}, {4, 1000, 8, {}},
                 {2, 0, 0, {"cards", "coins"}}};
    for (auto& c : cases)
        EXPECT_EQ(arc::ContestRefusal(c.tier, c.coins, c.cards), c.why) << c.tier << " " << c.coins << " " << c.cards;
}

}  // namespace
