// The battle place a layout brings: which lanes a level shows.
#include <gtest/gtest.h>

#include "../runner_fixture.h"
#include "runner/battle/battle_place.h"
#include "runner/battle/battle_place_handler.h"

namespace cr {
namespace {

using BattlePlaceTest = crtest::RunnerFixture;

TEST_F(BattlePlaceTest, TheLevelChoosesItsLanes) {
    struct Case {
        int lv;
        BattleType type;
        bool left, mid, right, boss;
    };
    // One place serves every case in turn, so InitBattlePlace must also hide what the previous
    // level showed: after lv 4 turns on the boss lane, lv 5 expects it off and the three others
    // on.
    auto* place = eng::GameObject::Create("BattlePlace");
    BattlePlace built = BuildBattlePlace(place);
    auto* h = built.handler;
    ASSERT_TRUE(h && built.playerCards && built.bossPlaceRoot);
    EXPECT_EQ(built.bossPlaceRoot->childCount(), 9);
    // Lv counts from zero, so lv 4 and 9 are level numbers 5 and 10, multiples of five, which
    // bring the boss lane alone.
    for (Case c : {Case{0, BattleType::OneLine, false, true, false, false},
                   Case{4, BattleType::CrossLine, false, false, false, true},
                   Case{5, BattleType::ThreeLine, true, true, true, false},
                   Case{9, BattleType::CrossLine, false, false, false, true},
                   Case{12, BattleType::ThreeLine, true, true, true, false}}) {
        SCOPED_TRACE("lv " + std::to_string(c.lv));
        // InitBattlePlace takes no argument and reads the level from the player data, so Lv must
        // be set first.
        D().playerData.Lv = c.lv;
        h->InitBattlePlace();
        EXPECT_EQ(h->battleType, c.type);
        EXPECT_EQ(h->laneLeft->activeSelf(), c.left);
        EXPECT_EQ(h->laneMid->activeSelf(), c.mid);
        EXPECT_EQ(h->laneRight->activeSelf(), c.right);
        EXPECT_EQ(h->laneBoss->activeSelf(), c.boss);
    }
}

}  // namespace
}  // namespace cr
