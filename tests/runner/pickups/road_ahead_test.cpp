// The road as the driver lists it: a runner that keeps its middle outside a trap's listed extent is
// never hit, whichever way the trap turns or sweeps while the runner waits beside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "../runner_fixture.h"
#include "platform/physics/physics.h"
#include "runner/level/level_handler.h"
#include "runner/level/player_parent.h"
#include "runner/pickups/pickup_templates.h"
#include "runner/road_ahead.h"
#include "shell/bus/event_name.h"

namespace cr {
namespace {

class RoadAheadTest : public crtest::RunnerFixture {
protected:
    RoadAheadTest() {
        RegisterPickupTemplates(ctx.Service<eng::Resources>());
        auto* root = eng::GameObject::Create("Level");
        level = root->AddComponent<LevelHandler>();
        auto* road = eng::GameObject::Create("Spline", root->transform());
        auto* spline = road->AddComponent<eng::SplineComputer>();
        spline->SetPoints({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}});
        auto* follower =
            eng::GameObject::Create("Follower", root->transform())->AddComponent<eng::SplineFollower>();
        follower->spline = spline;
        follower->IsRunning = false;
        level->runingHolder = follower;
        level->RoadBlockRoot = eng::GameObject::Create("RoadBlocks", root->transform())->transform();
        player->transform()->SetParent(follower->transform(), false);
        level->playerParent = player->AddComponent<PlayerParent>();
        auto* body = player->AddComponent<eng::CapsuleCollider>();
        body->center = {0, 0.9f, 0};
        body->radius = 0.45f;
        body->height = 1.8f;
    }
    LevelHandler* level = nullptr;
};

TEST_F(RoadAheadTest, ARunnerOutsideATrapsListedExtentIsNeverHit) {
    D().playerData.Lv = 4;
    D().curMoney = 100000;
    for (const char* trap : {kItemSpinBar, kItemTurnstile, kItemSweeper, kItemHammer}) {
        for (float x : {-1.2f, 0.f, 0.8f}) {
            SCOPED_TRACE(std::string(trap) + " at " + std::to_string(x));
            auto* item = ctx.Service<eng::Resources>().Instantiate(trap, level->RoadBlockRoot.get());
            ASSERT_TRUE(item);
            item->transform()->SetLocalPosition({x, 0, 10});
            player->transform()->SetLocalPosition({0, 0, 0});
            Run(0.05f);
            auto road = RoadAhead::ToJson(RoadAhead().Items(*level, 30));
            ASSERT_EQ(road.size(), 1u) << road.dump();
            const float from = road[0]["from"], to = road[0]["to"];
            EXPECT_LT(from, x);
            EXPECT_GT(to, x);
            // Waiting just outside either edge, beside the trap, through more than its whole turn and sweep.
            auto& lost = Record<int>(EventName::LossMoney);
            for (float side : {from - 0.02f, to + 0.02f}) {
                player->transform()->SetLocalPosition({side, 0, 10});
                for (int step = 0; step < 400; ++step) ctx.engine().Tick(0.02f);
            }
            EXPECT_TRUE(lost.empty()) << lost.size() << " hits outside " << road[0].dump();
            // Sanity: standing on the trap's line gets the runner hit within one turn and sweep.
            player->transform()->SetLocalPosition({x, 0, 10});
            for (int step = 0; step < 400 && lost.empty(); ++step) ctx.engine().Tick(0.02f);
            EXPECT_FALSE(lost.empty()) << road[0].dump();
            eng::Destroy(item);
            Run(0.05f);
        }
    }
}

// The reader keeps each item's place on the road between looks: whatever moves (the runner, an item, the
// road itself), a kept reader lists what a fresh one lists.
TEST_F(RoadAheadTest, AKeptReaderListsWhatAFreshOneDoesWhateverMoves) {
    D().playerData.Lv = 4;
    auto& resources = ctx.Service<eng::Resources>();
    auto* sweeper = resources.Instantiate(kItemSweeper, level->RoadBlockRoot.get());
    auto* moved = resources.Instantiate(kItemSpinBar, level->RoadBlockRoot.get());
    ASSERT_TRUE(sweeper && moved);
    sweeper->transform()->SetLocalPosition({0.5f, 0, 12});
    moved->transform()->SetLocalPosition({-1, 0, 6});
    eng::SplineFollower* follower = level->runingHolder.get();
    RoadAhead kept;
    const std::pair<const char*, std::function<void(int)>> moves[] = {
        {"the runner runs", [&](int i) { follower->SetDistance(0.7 * i); }},
        {"an item is moved along the road",
         [&](int i) {
             moved->transform()->SetLocalPosition({-1, 0, 6.f + i});
         }},
        {"the spline alone is moved",
         [&](int i) {
             follower->spline->transform()->SetLocalPosition({0.2f * i, 0, 0.3f * i});
         }},
        {"nothing but the sweeper", [](int) {}},
    };
    for (auto& [what, move] : moves) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string(what) + ", look " + std::to_string(i));
            move(i);
            Run(0.1f);
            const auto seen = kept.Items(*level, 30);
            EXPECT_EQ(seen, RoadAhead().Items(*level, 30));
            EXPECT_EQ(seen.size(), 2u);
        }
    }
}

// The reader looks through the physics world's colliders and skips what is surely out of reach without
// working out its box: a coin turning far ahead, then brought near by its block, an item that goes and
// another that takes its place, blocks switched off and on, the whole road moved. A kept reader lists what a
// fresh one lists all along.
TEST_F(RoadAheadTest, AKeptReaderListsWhatAFreshOneDoesAsBlocksComeAndGo) {
    D().playerData.Lv = 4;
    auto& resources = ctx.Service<eng::Resources>();
    eng::GameObject* block = eng::GameObject::Create("Block", level->RoadBlockRoot.get());
    eng::GameObject* far = resources.Instantiate(kItemMoney, block->transform());
    eng::GameObject* near = resources.Instantiate(kItemKey, block->transform());
    ASSERT_TRUE(far && near);
    far->transform()->SetLocalPosition({0.5f, 0, 90});
    near->transform()->SetLocalPosition({-0.5f, 0, 8});
    RoadAhead kept;
    const struct {
        const char* what;
        std::function<void()> change;
        size_t listed;
    } steps[] = {
        {"the far coin turns",
         [&] {
             far->transform()->SetLocalEulerAngles({0, 40, 0});
         },
         1},
        {"and turns on",
         [&] {
             far->transform()->SetLocalEulerAngles({0, 80, 0});
         },
         1},
        {"its block brings it within reach",
         [&] {
             block->transform()->SetLocalPosition({0, 0, -75});
         },
         1},
        {"the block comes a little nearer",
         [&] {
             block->transform()->SetLocalPosition({0, 0, -80});
         },
         1},
        {"the near key goes", [&] { eng::Destroy(near); }, 1},
        {"a key takes its place",
         [&] {
             near = resources.Instantiate(kItemKey, block->transform());
             near->transform()->SetLocalPosition({-0.5f, 0, 88});
         },
         2},
        {"the block is switched off", [&] { block->SetActive(false); }, 0},
        {"and on", [&] { block->SetActive(true); }, 2},
        {"the road blocks are moved",
         [&] {
             level->RoadBlockRoot->SetLocalPosition({0.4f, 0, 3});
         },
         2},
        {"the coin turns near",
         [&] {
             far->transform()->SetLocalEulerAngles({0, 10, 0});
         },
         2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        Run(0.1f);
        const auto seen = kept.Items(*level, 30);
        EXPECT_EQ(seen, RoadAhead().Items(*level, 30));
        EXPECT_EQ(seen.size(), s.listed);
    }
}

// Items as near as each other are listed in the order a walk of the road's tree meets them, whatever order
// their volumes joined the physics world in.
TEST_F(RoadAheadTest, ItemsAsNearAsEachOtherComeInTheRoadTreesOrder) {
    D().playerData.Lv = 4;
    auto& resources = ctx.Service<eng::Resources>();
    eng::GameObject* key = resources.Instantiate(kItemKey, level->RoadBlockRoot.get());
    eng::GameObject* money = resources.Instantiate(kItemMoney, level->RoadBlockRoot.get());
    eng::GameObject* holder = eng::GameObject::Create("Holder", level->RoadBlockRoot.get());
    for (eng::GameObject* g : {key, money, holder}) g->transform()->SetLocalPosition({0, 0, 10});
    Run(0.1f);
    auto kinds = [&] {
        std::string out;
        for (const auto& item : RoadAhead().Items(*level, 30)) out += item.kind + " ";
        return out;
    };
    EXPECT_EQ(kinds(), "key money ");
    money->transform()->SetAsFirstSibling();
    EXPECT_EQ(kinds(), "money key ");
    // Moved into a holder after its sibling: met after the key, which comes before the holder.
    money->transform()->SetParent(holder->transform(), false);
    money->transform()->SetLocalPosition({0, 0, 0});
    Run(0.1f);
    EXPECT_EQ(kinds(), "key money ");
    holder->transform()->SetAsFirstSibling();
    EXPECT_EQ(kinds(), "money key ");
}

}  // namespace
}  // namespace cr
