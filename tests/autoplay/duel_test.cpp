// The lane duel the bot reckons with, and the placement it picks when the enemies are on screen.
#include "autoplay/duel.h"

#include <gtest/gtest.h>

namespace cr::autoplay {
namespace {

TEST(Duel, FollowsTheLaneArithmetic) {
    struct Case {
        const char* what;
        CardStats player, enemy;
        bool won;
        int margin;
    };
    const Case cases[] = {
        // Blows 10/5*10 = 20 and 8/7*8 = 9.14 -> 9: the enemy falls at once, the counter-blow lands.
        {"one exchange", {2, 30, 10, 2}, {1, 20, 8, 1}, true, 21},
        // The felling blow goes unanswered when the player's card would not survive the counter.
        {"felled before the counter", {2, 9, 10, 2}, {1, 20, 8, 1}, true, 9},
        // 5/13*5 = 1.92 -> 2 against 3/3*3 = 3: the player is worn down first.
        {"worn down", {1, 12, 5, 0}, {1, 12, 3, 5}, false, -4},
        // Neither can hurt the other: equal hit points, a tie counts as lost.
        {"no blows at all", {1, 10, 1, 9}, {1, 10, 1, 9}, false, 0},
    };
    for (const Case& c : cases) {
        DuelOutcome o = Duel(c.player, c.enemy);
        EXPECT_EQ(o.won, c.won) << c.what;
        EXPECT_EQ(o.margin, c.margin) << c.what;
    }
}

TEST(Placement, AgainstKnownEnemiesWinsTheMostLanes) {
    CardBook book;
    auto card = [&](int id, int hp, int atk, int def) {
        RoadItem r;
        r.kind = "card", r.id = id, r.lv = id / 100, r.hp = hp, r.atk = atk, r.def = def;
        book.Note(r);
    };
    card(301, 200, 30, 2);  // a hard hitter: wins anywhere
    card(201, 60, 12, 2);   // wins only against the weak enemy
    card(202, 58, 11, 2);
    View v = ParseView(nlohmann::json::parse(R"({"runner":{
        "hand":[{"id":301},{"id":201},{"id":202}],
        "slots":[{"lane":"left"},{"lane":"mid"},{"lane":"right"}],
        "lanes":{"left":{"enemy":{"id":105,"hp":20,"atk":5,"def":1}},
                 "mid":{"enemy":{"id":305,"hp":150,"atk":20,"def":4}},
                 "right":{"enemy":{"id":306,"hp":150,"atk":20,"def":4}}}}})"));
    std::map<std::string, CardStats> enemies;
    for (auto& [lane, e] : v.enemies) enemies[lane] = {e.id / 100, e.hp, e.atk, e.def};
    auto moves = PlanPlacement(v.hand, v.slots, book, enemies);
    ASSERT_EQ(moves.size(), 3u);
    std::map<std::string, int> at;
    for (auto& m : moves) at[v.slots[m.slot].lane] = v.hand[m.hand].id;
    // Strongest-first would put 301 on the weak left lane and lose both strong lanes; two wins need 301
    // against a strong enemy and a weak card on the weak lane.
    EXPECT_NE(at["left"], 301);
    EXPECT_TRUE(at["mid"] == 301 || at["right"] == 301);
    int wins = 0;
    for (auto& [lane, id] : at) wins += Duel(book.Stats(id), enemies[lane]).won;
    EXPECT_EQ(wins, 2);
}

}  // namespace
}  // namespace cr::autoplay
