// The bands' small rules: where the input piles lay their pieces, how the output piles and the connect
// band's sides stack, and what each band leaves in the arcade record when the scene ends.
#include <gtest/gtest.h>

#include "arcade/bands/band_rules.h"

using namespace cr;
using eng::Vector3;

namespace {

// Compares axis by axis within 1e-5, because heights built up from float steps need not match the
// written decimals exactly; `what` names the failing case.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

TEST(BandRules, InputPilesGrowInLayersOfFourTwoByTwo) {
    // Bit 0 of `n` picks the column (x), bit 1 the row (z, 0.25 further back), and n / 4 the
    // layer, which adds 4 to y for cards and 0.25 for monsters. So n = 9 is layer 2, second
    // column, first row: card y = -2 + 2 * 4 = 6, monster y = 0.5.
    const struct {
        int n;
        Vector3 card, monster;
    } cases[] = {{0, {-0.25f, -2, 0}, {-0.125f, 0, -0.125f}},      {1, {0, -2, 0}, {0.125f, 0, -0.125f}},
                 {2, {-0.25f, -2, -0.25f}, {-0.125f, 0, -0.375f}}, {3, {0, -2, -0.25f}, {0.125f, 0, -0.375f}},
                 {4, {-0.25f, 2, 0}, {-0.125f, 0.25f, -0.125f}},   {9, {0, 6, 0}, {0.125f, 0.5f, -0.125f}}};
    for (auto c : cases) {
        SCOPED_TRACE(c.n);
        ExpectNear(band::CardInputPlace(c.n).position, c.card, "card");
        ExpectNear(band::MonsterInputPlace(c.n).position, c.monster, "monster");
    }
    // The scales are the unit cube's, for a piece that is a quarter of one at scale 1.
    ExpectNear(band::CardInputPlace(7).scale, Vector3(0.25f, 4.96f, 0.25f) * band::kPieceUnit, "card scale");
    ExpectNear(band::MonsterInputPlace(7).scale, Vector3(0.25f) * band::kPieceUnit, "monster scale");
}

TEST(BandRules, OutputPilesAndTheConnectSidesStackUpward) {
    ExpectNear(band::OutputPilePlace({1, 2, 3}, 0), {1, 2, 3}, "first");
    // The index counts from zero, so 5 is the sixth piece: 2 + 5 * 0.07 = 2.35, with x and z kept
    // from the base.
    ExpectNear(band::OutputPilePlace({1, 2, 3}, 5), {1, 2.35f, 3}, "sixth");
    ExpectNear(band::ConnectPilePlace(4), {0, 0.2f, 0}, "connect pile");
    // Both connect stacks rise 0.05 a piece, but placed props also sit 0.25 back in z.
    ExpectNear(band::PlacedPropPlace(3), {0, 0.15f, -0.25f}, "placed");
}

TEST(BandRules, TheCardBandStoresEverythingItHoldsAsFinishedProducts) {
    band::BandContents c;
    c.output = {{COT::Card, 1, 10}};
    c.waitingInput = 2;
    c.making = 1;
    EXPECT_EQ(band::CardBandStored(c), 4) << "two waiting, one in the making, one on the pile";
    c.onTheirWay = {{COT::Card, 1, 10}};
    EXPECT_EQ(band::CardBandStored(c), 5) << "a product on its way to the avatar is not lost";
    EXPECT_EQ(band::CardBandStored({}), 0);
}

TEST(BandRules, TheMonsterBandQueuesItsPileTopFirstThenAPurpleMonsterForEachPieceLeft) {
    band::BandContents c;
    // The last element of `output` is the top of the pile, so storing has to walk it from the
    // back.
    c.output = {{COT::Card, 2, 15, "bottom"}, {COT::Card, 2, 15, "top"}};
    c.waitingInput = 2;
    c.making = 1;
    std::deque<SCarryObject> queue{{COT::Card, 2, 15, "earlier"}};
    band::StoreMonsterBand(c, queue);
    // One earlier entry, two from the pile, two waiting and one in the making; the assert stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(queue.size(), 6u);
    EXPECT_EQ(queue[0].monsterName, "earlier") << "appended after what the queue held";
    EXPECT_EQ(queue[1].monsterName, "top");
    EXPECT_EQ(queue[2].monsterName, "bottom");
    for (size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(queue[i].monsterName, "Purplemonster");
        EXPECT_EQ(queue[i].lv, 2);
        EXPECT_EQ(queue[i].value, 15);
        EXPECT_EQ(queue[i].cot, COT::Card);
    }
}

TEST(BandRules, TheConnectBandJoinsWaitingPairsAndKeepsSinglePropsPlaced) {
    const SCarryObject white{COT::Card, 1, 10, "Slime"}, blue{COT::Card, 2, 15};
    // Products are min(cards, monsters) plus one for a running cycle. Row one: min(1, 2) = 1
    // product, leaving 0 cards and 1 monster.
    const struct {
        const char* what;
        size_t cards, monsters;
        bool making;
        size_t products, cardsLeft, monstersLeft;
    } cases[] = {{"two level-1 and one level-2 waiting", 1, 2, false, 1, 0, 1},
                 {"only level-2 props", 3, 0, false, 0, 3, 0},
                 {"a pair in the making and one single", 0, 1, true, 1, 0, 1},
                 {"nothing", 0, 0, false, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        band::ConnectContents contents;
        contents.cards.assign(c.cards, blue);
        contents.monsters.assign(c.monsters, white);
        // Points at the level-1 prop of the running pair, null when idle; that prop supplies the
        // product's name.
        contents.making = c.making ? &white : nullptr;
        ArcDataModel record;
        band::StoreConnectBand(contents, record);
        EXPECT_EQ(record.connectBandProduct.size(), c.products);
        EXPECT_EQ(record.connectBandCards.size(), c.cardsLeft);
        EXPECT_EQ(record.connectBandMonsters.size(), c.monstersLeft);
        for (const SCarryObject& p : record.connectBandProduct) {
            EXPECT_EQ(p.lv, 3);
            // A fixed value, not the sum of the two props (10 + 15).
            EXPECT_EQ(p.value, 30);
            EXPECT_EQ(p.monsterName, "Slime") << "named after the level-1 prop joined";
        }
    }
    EXPECT_EQ(band::ShortageLine(0, 2), "原料不足，无法工作0  2");
}

}  // namespace
