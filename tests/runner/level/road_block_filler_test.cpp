// Which content each road block slot of a level gets.
#include <gtest/gtest.h>

#include <set>

#include "../runner_fixture.h"
#include "runner/level/road_block_filler.h"
#include "runner/level/road_block_type.h"

namespace cr {
namespace {

using BlockFilling = crtest::RunnerFixture;

// Searching backwards from position 0 can only match at the very start, so this is a prefix test.
// The three prefixes part right after "Road/RoadBlock/", so no path passes more than one of these
// helpers.
bool IsRich(const std::string& p) {
    return p.rfind("Road/RoadBlock/Rich/RoadBlock_", 0) == 0;
}
bool IsMoney(const std::string& p) {
    return p.rfind("Road/RoadBlock/Money/RoadBlock_", 0) == 0;
}
bool IsOrdinary(const std::string& p) {
    return p.rfind("Road/RoadBlock/RoadBlock_", 0) == 0;
}
// Reads what follows the last underscore: "Road/RoadBlock/Rich/RoadBlock_6" gives 6. An empty
// path, as corners get, would make stoi throw, so call it only on a path known to name content.
int Number(const std::string& p) {
    return std::stoi(p.substr(p.rfind('_') + 1));
}

// Slots under a root: `corners` lists the road indices that are corners.
std::vector<RoadBlockType*> Slots(int n, std::set<int> corners = {}) {
    auto* root = eng::GameObject::Create("RoadBlocks");
    std::vector<RoadBlockType*> out;
    for (int i = 0; i < n; ++i) {
        auto* slot = eng::GameObject::Create("Block" + std::to_string(i), root->transform());
        // Each slot gets its own place and heading: slot 2 stands at (2, 0, 40) with a yaw of 60
        // degrees.
        slot->transform()->SetPosition({static_cast<float>(i), 0, 20.f * static_cast<float>(i)});
        slot->transform()->SetEulerAngles({0, 30.f * static_cast<float>(i), 0});
        auto* t = slot->AddComponent<RoadBlockType>();
        // Slots not listed keep the type the component starts with, which the tests rely on not
        // being a corner.
        if (corners.count(i)) t->blockType = BlockType::Corner;
        out.push_back(t);
    }
    return out;
}

TEST_F(BlockFilling, TheTableByLevelAndSlot) {
    // A fixed seed keeps the draws repeatable, and the many rounds make each rule hold for many
    // draws, not just one lucky pick.
    eng::Random r(7);
    std::set<std::string> seenAtBonus;
    for (int round = 0; round < 400; ++round) {
        // Bonus levels: every slot Rich or Money by a fair coin.
        for (int lv : {8, 17, 26})
            for (int i : {0, 1, 5}) {
                auto c = ChooseRoadBlock(lv, i, r);
                // The row tells which rule chose the content: 3 is the coin toss, 2 Rich, 1 Money
                // and 0 ordinary. Checking it beside the path catches a right-looking path that
                // came from the wrong rule.
                EXPECT_EQ(c.row, 3);
                EXPECT_TRUE(IsRich(c.path) || IsMoney(c.path)) << c.path;
                seenAtBonus.insert(IsRich(c.path) ? "Rich" : "Money");
            }
        // The first three levels: a coin toss on slot 0, Money after it.
        for (int lv : {0, 1, 2}) {
            auto first = ChooseRoadBlock(lv, 0, r);
            EXPECT_EQ(first.row, 3);
            auto later = ChooseRoadBlock(lv, 3, r);
            EXPECT_EQ(later.row, 1);
            EXPECT_TRUE(IsMoney(later.path)) << later.path;
        }
        // Other levels: one Rich slot first, ordinary after it.
        for (int lv : {3, 5, 9, 16}) {
            auto first = ChooseRoadBlock(lv, 0, r);
            EXPECT_EQ(first.row, 2);
            EXPECT_TRUE(IsRich(first.path));
            EXPECT_GE(Number(first.path), 1);
            EXPECT_LE(Number(first.path), 6);
            auto later = ChooseRoadBlock(lv, 2, r);
            EXPECT_EQ(later.row, 0);
            ASSERT_TRUE(IsOrdinary(later.path));
            EXPECT_GE(Number(later.path), 1);
            EXPECT_LE(Number(later.path), 10);
        }
    }
    // With 400 rounds of nine tosses, a fair coin cannot plausibly show one side only.
    EXPECT_EQ(seenAtBonus.size(), 2u) << "both sides of the coin come up";
}

TEST_F(BlockFilling, EveryNumberOfEachKindComesUp) {
    eng::Random r(11);
    std::set<int> ordinary, money, rich;
    for (int k = 0; k < 3000; ++k) {
        // Each level and slot pair here is one whose kind is certain, so every set collects
        // numbers of one kind: level 5 slot 1 is ordinary, level 0 slot 1 is Money, level 5 slot 0
        // is Rich. A coin-toss slot would mix two kinds in one set.
        ordinary.insert(Number(ChooseRoadBlock(5, 1, r).path));
        money.insert(Number(ChooseRoadBlock(0, 1, r).path));
        rich.insert(Number(ChooseRoadBlock(5, 0, r).path));
    }
    // Comparing whole sets fails both for a number that is never drawn and for one outside the
    // range.
    EXPECT_EQ(ordinary, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(money, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(rich, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BlockFilling, ACornerFirstTakesTheFirstSlotTreatmentAwayAndStaysEmpty) {
    auto slots = Slots(5, {0, 3});
    auto made = FillRoadBlocks(slots, 5);
    // The result has one entry per slot, corners included, so indices in made and slots line up.
    // The assertion guards the indexing below.
    ASSERT_EQ(made.size(), 5u);
    EXPECT_TRUE(made[0].path.empty());
    EXPECT_TRUE(made[3].path.empty());
    for (int i : {1, 2, 4}) {
        // Slot 1 is the first one that can hold content, yet it gets row 0, not the Rich row 2.
        // The first-slot rule goes by the index in the list, and the corner at index 0 uses it up.
        EXPECT_EQ(made[static_cast<size_t>(i)].row, 0) << i;
        EXPECT_TRUE(IsOrdinary(made[static_cast<size_t>(i)].path));
    }
    EXPECT_EQ(slots[0]->transform()->childCount(), 0);
    EXPECT_EQ(slots[3]->transform()->childCount(), 0);
}

TEST_F(BlockFilling, ContentSitsAtTheSlotOriginUnrotatedAndAMissingOneIsLogged) {
    auto& res = ctx.Service<eng::Resources>();
    int built = 0;
    // All six Rich numbers are registered, so slot 0 finds its template whichever number it draws.
    for (int n = 1; n <= 6; ++n)
        res.RegisterTemplate("Road/RoadBlock/Rich/RoadBlock_" + std::to_string(n),
                             [&built](eng::GameObject* g) {
                                 ++built;
                                 // The template moves and turns itself on purpose: the pose checks
                                 // below pass only if filling puts the content back to the slot's
                                 // own pose after building it.
                                 g->transform()->SetLocalPosition({5, 5, 5});
                                 g->transform()->SetLocalEulerAngles({0, 90, 0});
                             });
    // Of the ordinary numbers only 3 exists, so any other draw takes the missing-content path.
    res.RegisterTemplate("Road/RoadBlock/RoadBlock_3", [](eng::GameObject*) {});
    auto slots = Slots(4);
    ctx.random().Seed(3);
    auto made = FillRoadBlocks(slots, 6);
    // One build means that only slot 0 got Rich content. It also has to hold before GetChild(0) is
    // used.
    ASSERT_EQ(built, 1);
    eng::Transform* content = slots[0]->transform()->GetChild(0);
    EXPECT_EQ(content->position(), slots[0]->transform()->position());
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(glm::abs(glm::dot(content->rotation(), slots[0]->transform()->rotation())), 1, 1e-5);
    for (size_t i = 1; i < 4; ++i) {
        const auto& path = made[i].path;
        const bool exists = res.HasTemplate(path);
        EXPECT_EQ(slots[i]->transform()->childCount(), exists ? 1 : 0);
        // A missing template leaves the slot without a child and logs the path; the remaining
        // slots are still filled.
        if (!exists) {
            EXPECT_TRUE(ctx.log().Contains("加载失败：类型_0名称_" + path)) << path;
        }
    }
}

}  // namespace
}  // namespace cr
