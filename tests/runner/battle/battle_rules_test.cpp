// The battle's arithmetic and tables: blows, the enemy card levels of each level, the fight button rule.
#include <gtest/gtest.h>

#include <set>

#include "runner/battle/battle_rules.h"

namespace cr::battle {
namespace {

// Checks the battle's rules as plain functions, without a level or a scene: numbers go in and a
// blow, a row of levels or a yes or no comes out. The blow formula underlies the duel tests and
// the warning about cards that cannot wound each other. The library pick rule feeds the fight
// button rule through the libraryOffersPick flag. Enemy levels take a random generator as an
// argument, seeded here so that each run draws the same rows. Most tests walk a table of cases and
// name the failing one with SCOPED_TRACE.
TEST(BattleRules, BlowsAreAttackSquaredOverTwiceTheDefencePlusThreeRoundedOnce) {
    struct Case {
        int atk, def, blow;
    };
    for (Case c : {Case{10, 1, 20},                                                   // 10 / 5 * 10
                   Case{8, 2, 9},                                                     // 8 / 7 * 8 = 9.14
                   Case{10, 2, 14},                                                   // 14.29
                   Case{3, 0, 3}, Case{0, 5, 0}, Case{20, 1, 80}, Case{7, 1, 10}}) {  // 9.8
        SCOPED_TRACE(std::to_string(c.atk) + " against " + std::to_string(c.def));
        EXPECT_EQ(LaneBlow(c.atk, c.def), c.blow);
        EXPECT_EQ(BossBlow(c.atk, c.def), c.blow);
    }
}

TEST(BattleRules, ExactHalvesGoToTheEvenInteger) {
    EXPECT_EQ(RoundHalfEven(2.5f), 2);
    EXPECT_EQ(RoundHalfEven(3.5f), 4);
    EXPECT_EQ(RoundHalfEven(0.5f), 0);
    EXPECT_EQ(RoundHalfEven(2.51f), 3);
    EXPECT_EQ(RoundHalfEven(9.14f), 9);
    // Three shares of 14.29 make one blow of 43, not three of 14.
    EXPECT_EQ(RoundHalfEven(3 * BossShare(10, 2)), 43);
}

TEST(BattleRules, BlowsOfTheTablesLargestNumbersStayWithinAnInt) {
    // 10^12 / 3 is far beyond an int, so the blow stops at the largest one.
    EXPECT_EQ(LaneBlow(1000000, 0), 2147483647);
    // 1000000 / 2000003 lies just under one half.
    EXPECT_EQ(LaneBlow(1000, 1000000), 0) << "a huge defence rounds the blow to 0";
    // The divisor is 2 * -2 + 3 = -1, which turns the blow negative, and it stops at the smallest
    // int. For a whole defence the divisor is odd and so never 0. The limit is written as a
    // subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(LaneBlow(1000000, -2), -2147483647 - 1) << "a damaged negative defence heals, within an int";
}

// A table whose cards cannot wound one another would make endless duels: the load warns of it.
TEST(BattleRules, ATableOfCardsThatCannotWoundEachOtherIsWarnedOf) {
    auto table = [](std::vector<CardInfo> cards) {
        CardList list;
        list.list.push_back({"N", std::move(cards)});
        return list;
    };
    auto card = [](int id, const char* name, int atk, int def) {
        CardInfo c;
        c.id = id, c.name = name, c.hp = 30, c.atk = atk, c.def = def;
        return c;
    };
    // Each pairing here can wound; the weakest blow is Slime on Slime with 25 / 5 = 5.
    EXPECT_EQ(EndlessDuelWarning(table({card(101, "Slime", 5, 1), card(102, "Bat", 7, 0)})), "");
    // Pairs are counted without order and include a card against its own kind: Slime and Slime,
    // Slime and Bat, Bat and Bat make 3.
    EXPECT_EQ(EndlessDuelWarning(table({card(101, "Slime", 0, 1), card(102, "Bat", 0, 0)})),
              "Config/CardList: 3 pair(s) of cards cannot wound each other, as Slime (101) and Slime (101) "
              "cannot; a duel between such cards ends as a tie after 6 exchanges");
    // Every blow rounds to 0 against these defences, though every card attacks.
    EXPECT_NE(
        EndlessDuelWarning(table({card(101, "Slime", 5, 100), card(102, "Golem", 9, 400)})).find("3 pair(s)"),
        std::string::npos);
    // The arguments are the two blows, not attack values. One positive blow on either side is
    // enough to bring the duel to an end.
    EXPECT_TRUE(CannotEnd(0, 0));
    EXPECT_TRUE(CannotEnd(-3, 0)) << "a blow that heals ends nothing";
    EXPECT_FALSE(CannotEnd(0, 1));
}

TEST(BattleRules, EnemyCardLevelsFollowTheLevelTable) {
    struct Case {
        int n;  // level number
        bool failGuide;
        std::vector<int> levels;
    };
    eng::Random rng(3);
    // Numbers divisible by five have a single boss level, the others a row of three. The failGuide
    // flag can change the row: number 4 gives 3, 3, 3 with it and 1, 1, 1 without. Number 1 has
    // three entries too, although the flow tests fight it in one lane.
    for (const Case& c : {Case{1, true, {1, 1, 1}},   Case{3, true, {1, 1, 1}},   Case{4, true, {3, 3, 3}},
                          Case{4, false, {1, 1, 1}},  Case{5, true, {3}},         Case{6, false, {1, 2, 1}},
                          Case{9, false, {2, 3, 2}},  Case{10, false, {3}},       Case{11, false, {1, 2, 2}},
                          Case{14, true, {3, 2, 3}},  Case{15, false, {4}},       Case{24, false, {2, 4, 2}},
                          Case{30, false, {4}},       Case{33, false, {1, 2, 3}}, Case{39, false, {2, 3, 4}},
                          Case{35, false, {5}},       Case{42, false, {2, 3, 2}}, Case{49, false, {3, 3, 4}},
                          Case{52, false, {1, 3, 3}}, Case{54, false, {2, 4, 4}}, Case{61, false, {2, 3, 3}},
                          Case{69, false, {3, 4, 4}}, Case{70, false, {5}},       Case{75, false, {5}}}) {
        SCOPED_TRACE("level number " + std::to_string(c.n));
        // The table counts levels from 1, the function takes the index from 0.
        EXPECT_EQ(EnemyCardLevels(c.n - 1, c.failGuide, rng), c.levels);
    }
}

TEST(BattleRules, BeyondSeventyOneOfThreeRowsIsDrawnEvenly) {
    eng::Random rng(9);
    // A set keeps each row once, so the comparison shows that all three rows come up and no
    // fourth. With 200 draws, missing one of three even rows is practically impossible.
    std::set<std::vector<int>> other, preBoss;
    for (int i = 0; i < 200; ++i) {
        other.insert(EnemyCardLevels(71 - 1, false, rng));
        // Number 74 comes right before the boss of 75 and draws from a stronger set of rows than
        // 71.
        preBoss.insert(EnemyCardLevels(74 - 1, false, rng));
    }
    EXPECT_EQ(other, (std::set<std::vector<int>>{{2, 2, 4}, {2, 3, 4}, {3, 3, 4}}));
    EXPECT_EQ(preBoss, (std::set<std::vector<int>>{{3, 3, 4}, {3, 4, 5}, {4, 4, 5}}));
}

TEST(BattleRules, TheFightButtonNeedsEverySlotOfTheLayout) {
    struct Case {
        BattleType type;
        SlotFill fill;
        bool ready;
    };
    // The first three flags are the left, middle and right lane, the next three the boss slots in
    // the same order. Two lanes means the outer ones, so a filled middle does not help there.
    const SlotFill none, mid{false, true, false}, sides{true, false, true}, lanes{true, true, true},
        boss{false, false, false, true, true, true}, twoBoss{false, false, false, true, false, true};
    for (const Case& c :
         {Case{BattleType::OneLine, none, false}, Case{BattleType::OneLine, mid, true},
          Case{BattleType::TwoLine, sides, true}, Case{BattleType::TwoLine, mid, false},
          Case{BattleType::ThreeLine, sides, false}, Case{BattleType::ThreeLine, lanes, true},
          Case{BattleType::CrossLine, lanes, false}, Case{BattleType::CrossLine, twoBoss, false},
          Case{BattleType::CrossLine, boss, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(FightReady(c.type, c.fill), c.ready);
    }
}

TEST(BattleRules, ABossIsFoughtWithEmptySlotsOnceTheLibraryHasNoCardThePowerPaysFor) {
    struct Case {
        BattleType type;
        SlotFill fill;
        bool ready;
    };
    SlotFill emptyBoss, oneBoss{false, false, false, false, true, false},
        fullBoss{false, false, false, true, true, true}, twoLanes{true, false, true};
    for (SlotFill* f : {&emptyBoss, &oneBoss, &fullBoss, &twoLanes}) f->libraryOffersPick = false;
    // The same single card as oneBoss, with only the flag changed, so the differing results below
    // come from the flag alone.
    SlotFill oneBossOffered = oneBoss;
    oneBossOffered.libraryOffersPick = true;
    for (const Case& c :
         {Case{BattleType::CrossLine, emptyBoss, true}, Case{BattleType::CrossLine, oneBoss, true},
          Case{BattleType::CrossLine, fullBoss, true}, Case{BattleType::CrossLine, oneBossOffered, false},
          // The lanes are filled from the hand, never from the library.
          Case{BattleType::ThreeLine, twoLanes, false}, Case{BattleType::OneLine, emptyBoss, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(FightReady(c.type, c.fill), c.ready);
    }
}

TEST(BattleRules, ALibraryPickNeedsAFreeCopyAndAPriceUpToThePower) {
    struct Case {
        int free, price, power;
        bool pickable;
    };
    // The price may equal the power, as with 13 of 13. Without a free copy no power helps, and a
    // card priced 0 can be picked with no power at all.
    for (Case c :
         {Case{1, 13, 13, true}, Case{1, 14, 13, false}, Case{0, 1, 100, false}, Case{3, 0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.price) + " of " + std::to_string(c.power));
        EXPECT_EQ(LibraryPickable(c.free, c.price, c.power), c.pickable);
    }
}

}  // namespace
}  // namespace cr::battle
