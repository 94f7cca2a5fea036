/*
 * Checks how road cards are drawn in pairs from a table of five levels. Each draw takes the table,
 * the level odds, the reward flag and a state object; sharing one state between two draws is what
 * lets the second avoid the first. The odds are fixed on level 2, so the only things left to vary
 * are the seed, the flag and the cards of that level. Small hand-built tables cover restricted
 * cards and levels with too little to offer.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/data_manager.h"
#include "platform/core/core.h"
#include "platform/prefs/prefs.h"
#include "runner/cards/card_draw.h"

using namespace cr;

namespace {

// The level comes from the id, so 201 to 204 are all level 2.
CardInfo Card(int id, bool kgShow = false) {
    CardInfo c;
    c.id = id;
    c.lv = id / 100;
    c.price = 10;
    c.kgShow = kgShow;
    return c;
}

// Level 2 holds `level2`; the other levels hold one plain card each.
CardList Table(std::vector<CardInfo> level2) {
    CardList list;
    for (int lv = 1; lv <= 5; ++lv) {
        CardInfos infos;
        infos.cards = lv == 2 ? level2 : std::vector<CardInfo>{Card(lv * 100 + 1)};
        list.list.push_back(infos);
    }
    return list;
}

struct CardDraw : testing::Test {
    eng::Context ctx;
    // Indexed from zero: the 100 in second place belongs to level 2.
    const std::vector<float> onlyLevel2{0, 100, 0, 0, 0};
    CardDraw() { ctx.log().SetEcho(false); }

    // The two records a pair offers.
    std::pair<int, int> Pair(CardList& list, bool kgState) {
        // New for each pair and passed to both draws. With a state per draw, the second could not
        // know which record to avoid.
        CardDrawState state;
        CardInfo* a = DrawRoadCard(list, onlyLevel2, kgState, state);
        CardInfo* b = DrawRoadCard(list, onlyLevel2, kgState, state);
        return {a ? a->id : 0, b ? b->id : 0};
    }
};

}  // namespace

TEST_F(CardDraw, APairNeverOffersTheSameRecordTwice) {
    // The shipped table: the real level-2 list.
    eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
    CardList& table = DataManager::Load().cardList;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        ctx.random().Seed(seed);
        auto [a, b] = Pair(table, false);
        EXPECT_EQ(a / 100, 2) << seed;
        EXPECT_EQ(b / 100, 2) << seed;
        EXPECT_NE(a, b) << seed;
    }
}

TEST_F(CardDraw, RestrictedCardsOnlyWhileTheRewardFlagIsOn) {
    CardList list = Table({Card(201), Card(202, true), Card(203), Card(204, true)});
    std::set<int> offeredOff, offeredOn;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        ctx.random().Seed(seed);
        auto [a, b] = Pair(list, false);
        offeredOff.insert({a, b});
        auto [c, d] = Pair(list, true);
        offeredOn.insert({c, d});
    }
    // Exact sets check both directions: no restricted card slips through, and 300 seeds are enough
    // for each permitted card to turn up.
    EXPECT_EQ(offeredOff, (std::set<int>{201, 203}));
    EXPECT_EQ(offeredOn, (std::set<int>{201, 202, 203, 204}));
}

TEST_F(CardDraw, DrawRecordsTheLevelAndTheIndex) {
    CardList list = Table({Card(201), Card(202), Card(203)});
    CardDrawState state;
    CardInfo* a = DrawRoadCard(list, onlyLevel2, false, state);
    ASSERT_NE(a, nullptr);
    // A zero-based index into the list, so level 2 is stored as 1.
    EXPECT_EQ(state.lastLv, 1);
    ASSERT_EQ(state.cardIndexes.size(), 1u);
    // Comparing addresses shows that the draw returns the table's own record, not a copy, and that
    // the stored index leads back to it.
    EXPECT_EQ(&list.list[1].cards[static_cast<size_t>(state.cardIndexes[0])], a);
}

TEST_F(CardDraw, ATableTooSmallForThePairEndsInsteadOfDrawingForever) {
    // One offerable record: the second card repeats it rather than hanging the level build.
    CardList list = Table({Card(201), Card(202, true)});
    auto [a, b] = Pair(list, false);
    EXPECT_EQ(a, 201);
    EXPECT_EQ(b, 201);
    // Nothing offerable: no card, and a line in the log.
    CardList none = Table({Card(202, true)});
    CardDrawState state;
    EXPECT_EQ(DrawRoadCard(none, onlyLevel2, false, state), nullptr);
    // Has no levels at all, so the level the odds pick has no entry in the list.
    CardList empty;
    EXPECT_EQ(DrawRoadCard(empty, onlyLevel2, false, state), nullptr);
}
