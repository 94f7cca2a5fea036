// The placement order: the strongest cards into the free slots, judged from what the road showed.
#include "autoplay/placement.h"

#include <gtest/gtest.h>

namespace cr::autoplay {
namespace {

RoadItem Card(int id, int lv, int hp, int atk, int def) {
    RoadItem r;
    r.kind = "card";
    r.id = id, r.lv = lv, r.hp = hp, r.atk = atk, r.def = def;
    return r;
}

View Battle(const char* hand, const char* slots) {
    return ParseView(
        nlohmann::json::parse(std::string(R"({"runner":{"hand":)") + hand + R"(,"slots":)" + slots + "}}"));
}

TEST(Placement, StrongestCardsGoFirstIntoTheFreeSlots) {
    CardBook book;
    book.Note(Card(201, 2, 107, 13, 3));
    book.Note(Card(305, 3, 150, 18, 5));
    book.Note(Card(102, 1, 60, 8, 1));
    View v = Battle(
        R"([{"id":102,"x":300,"y":200},{"id":201,"x":540,"y":200},{"id":305,"x":780,"y":200},{"id":203,"x":900,"y":200}])",
        R"([{"lane":"left","x":300,"y":900},{"lane":"mid","x":540,"y":900},{"lane":"right","x":780,"y":900}])");
    auto moves = PlanPlacement(v.hand, v.slots, book);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(v.hand[moves[0].hand].id, 305);
    EXPECT_EQ(v.hand[moves[1].hand].id, 201);
    // 203 was never seen: it counts by its level only, below every card whose stats are known.
    EXPECT_EQ(v.hand[moves[2].hand].id, 102);
    EXPECT_EQ(moves[0].slot, 0);
    EXPECT_EQ(moves[1].slot, 1);
    EXPECT_EQ(moves[2].slot, 2);
}

TEST(Placement, PlacedCardsAndFilledSlotsAreLeftAlone) {
    CardBook book;
    View v = Battle(
        R"([{"id":305,"x":1,"y":1,"placed":true},{"id":201,"x":2,"y":2},{"id":102,"x":3,"y":3}])",
        R"([{"lane":"left","x":0,"y":0,"filled":true},{"lane":"mid","x":0,"y":0},{"lane":"right","x":0,"y":0}])");
    auto moves = PlanPlacement(v.hand, v.slots, book);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(v.hand[moves[0].hand].id, 201);  // by level: 2 before 1
    EXPECT_EQ(moves[0].slot, 1);
    EXPECT_EQ(v.hand[moves[1].hand].id, 102);
    EXPECT_EQ(moves[1].slot, 2);
}

TEST(Placement, AShortHandFillsWhatItCanAndAFullBattleNeedsNoMove) {
    CardBook book;
    View shortHand =
        Battle(R"([{"id":201,"x":1,"y":1}])", R"([{"lane":"left"},{"lane":"mid"},{"lane":"right"}])");
    EXPECT_EQ(PlanPlacement(shortHand.hand, shortHand.slots, book).size(), 1u);
    View full = Battle(R"([{"id":201,"placed":true},{"id":202}])", R"([{"lane":"mid","filled":true}])");
    EXPECT_TRUE(PlanPlacement(full.hand, full.slots, book).empty());
}

TEST(Placement, StrengthFollowsTheDuelArithmetic) {
    // More attack, more hit points or more defence each make a card stronger.
    const CardStats base{2, 100, 12, 3};
    EXPECT_GT(Strength({2, 100, 14, 3}), Strength(base));
    EXPECT_GT(Strength({2, 120, 12, 3}), Strength(base));
    EXPECT_GT(Strength({2, 100, 12, 5}), Strength(base));
    // A seen card outranks an unseen one of a higher level: its numbers are known to be real.
    EXPECT_GT(Strength(base), Strength({5, 0, 0, 0}));
}

}  // namespace
}  // namespace cr::autoplay

namespace cr::autoplay {
namespace {

LibraryView Library(int power) {
    LibraryView l;
    l.shown = true, l.power = power;
    auto add = [&](int id, int copies, int price) {
        l.items.push_back({id, copies, copies, price, true, "Card_" + std::to_string(id)});
    };
    add(101, 2, 10);
    add(204, 2, 24);
    add(207, 1, 25);
    add(322, 1, 40);
    return l;
}

TEST(LibraryPick, TheStrongestCardsThePowerPaysForInEverySlot) {
    CardBook book;
    // 75 power: the level-3 card and two cheaper ones fill the three slots.
    EXPECT_EQ(ChooseLibraryCard(Library(75), 3, book)->id, 322);
    // 50 power: the level-3 card would leave too little for the other two slots; level 2 first.
    EXPECT_EQ(ChooseLibraryCard(Library(50), 3, book)->id, 204);
    // The last slot takes the strongest card that is still paid for.
    EXPECT_EQ(ChooseLibraryCard(Library(30), 1, book)->id, 204);
    // Nothing fills every slot: the cheapest card, so the fight has a chance later.
    EXPECT_EQ(ChooseLibraryCard(Library(15), 3, book)->id, 101);
    LibraryView none = Library(100);
    for (auto& i : none.items) i.interactable = false;
    EXPECT_EQ(ChooseLibraryCard(none, 3, book), nullptr);
}

}  // namespace
}  // namespace cr::autoplay
