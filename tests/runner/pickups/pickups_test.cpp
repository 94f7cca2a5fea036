// Money, keys, obstacles and trap variants of the road.
#include <gtest/gtest.h>

#include "../runner_fixture.h"
#include "platform/physics/physics.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "runner/pickups/fly_control.h"
#include "runner/pickups/key_holder.h"
#include "runner/pickups/money_holder.h"
#include "runner/pickups/obstacle_base2_holder.h"
#include "runner/pickups/obstacle_turn_holder.h"
#include "runner/pickups/pickup_rules.h"
#include "runner/pickups/pickup_templates.h"
#include "runner/pickups/random_trap_holder.h"
#include "shell/bus/event_name.h"

namespace cr {
namespace {

using Pickups = crtest::RunnerFixture;

// The object is active when the component is added, so this suits components that need no fields
// set before they wake. Tests that do need that build an inactive object by hand.
template <class T>
T* Make(const char* name, eng::Transform* parent = nullptr) {
    return eng::GameObject::Create(name, parent)->AddComponent<T>();
}

// Amounts do not simply grow with the level: a small pickup gives 400 at level 3 but 20 at level
// 4. An upgrade of 5 gives 155 at level 2, yet level 1 still pays 150, as level 0 does without
// one.
TEST_F(Pickups, MoneyIsWorthWhatTheLevelAndTheUpgradeSay) {
    struct Case {
        int lv, buff;
        bool big;
        int gained;
    };
    for (Case c :
         {Case{0, 0, false, 150}, Case{2, 0, true, 300 + 0}, Case{3, 0, true, 700}, Case{3, 0, false, 400},
          Case{12, 5, false, 25}, Case{1, 5, false, 150}, Case{2, 5, false, 155}, Case{8, 0, true, 80},
          Case{13, 0, false, 60}, Case{4, 0, false, 20}, Case{9, 2, true, 32}}) {
        SCOPED_TRACE("lv " + std::to_string(c.lv) + (c.big ? " big" : " small"));
        D().playerData.Lv = c.lv;
        D().playerData.buff1Lv = c.buff;
        // Starting from 10 shows that the gain is added to the purse and does not replace it.
        D().curMoney = 10;
        auto& got = Record<int>(EventName::GetMoney);
        auto* go = eng::GameObject::Create("Money");
        go->SetActive(false);
        auto* money = go->AddComponent<MoneyHolder>();
        money->isBig = c.big;
        go->SetActive(true);  // wakes with its template data set, as an instantiated item does
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.big ? 1.5f : 0.9f);
        money->Touch(player);
        EXPECT_EQ(D().curMoney, 10 + c.gained);
        // One entry per case is expected, which relies on Record handing back an empty list each
        // time round the loop.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], c.gained);
        EXPECT_FALSE(go->activeSelf()) << "a taken pickup disappears";
    }
}

TEST_F(Pickups, OnlyTheRunnerTakesThingsAndOnlyWhileRunning) {
    auto* money = Make<MoneyHolder>("Money");
    auto* key = Make<KeyHolder>("Key");
    auto* stranger = eng::GameObject::Create("Stranger");
    money->Touch(stranger);
    key->Touch(stranger);
    // The same two pickups are touched in every state, so a single wrong take would show in the
    // totals and the active flags below.
    for (GameState s : {GameState::BattleReadiness, GameState::RunningOver, GameState::InitCompete}) {
        gm->gameState = s;
        money->Touch(player);
        key->Touch(player);
    }
    EXPECT_EQ(D().curMoney, 0);
    EXPECT_EQ(D().playerData.keys, 0);
    EXPECT_TRUE(money->gameObject()->activeSelf());
    EXPECT_TRUE(key->gameObject()->activeSelf());
}

TEST_F(Pickups, AKeyCountsOnceAndSaysWhereItWas) {
    auto* key = Make<KeyHolder>("Key");
    key->transform()->SetPosition({1, 2, 3});
    auto& where = Record<eng::Vector3>(EventName::GetKey);
    key->Touch(player);
    EXPECT_EQ(D().playerData.keys, 1);
    ASSERT_EQ(where.size(), 1u);
    EXPECT_EQ(where[0], eng::Vector3(1, 2, 3));
    EXPECT_FALSE(key->gameObject()->activeSelf());
    // At the most keys a save holds, another key is taken but counts no further.
    D().playerData.keys = PlayerDataModel::kMaxCount;
    Make<KeyHolder>("Key")->Touch(player);
    EXPECT_EQ(D().playerData.keys, PlayerDataModel::kMaxCount);
}

TEST_F(Pickups, AnObstacleTakesWhatThereIsAndReportsTheFullPenalty) {
    // The penalty at this level is 110. With only 50 in hand the purse stops at 0, while the event
    // still reports 110.
    D().playerData.Lv = 10;
    D().curMoney = 50;
    auto& lost = Record<int>(EventName::LossMoney);
    std::vector<int> moneyAtTrap;
    auto* owner = eng::GameObject::Create("TrapReaction");
    // Records the purse at the moment of the trap event, which pins the order: money is taken
    // first, then the trap is announced.
    EventManager::Instance().AddEventListener<>(
        EventName::EnCounterTrap,
        Listener<>::Bound(owner, &moneyAtTrap, [&] { moneyAtTrap.push_back(D().curMoney); }));
    auto* bar = Make<ObstacleBase2Holder>("Bar");
    bar->Touch(player);
    EXPECT_EQ(D().curMoney, 0);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0], 110);
    EXPECT_EQ(moneyAtTrap, std::vector<int>{0}) << "the trap reaction sees the money already taken";
    // It stays on the road and costs again.
    D().curMoney = 300;
    auto* turn = Make<ObstacleTurnHolder>("Turn");
    turn->Touch(player);
    bar->Touch(player);
    // Two hits at 110 each: 300 - 220 = 80. Touching the first bar again proves that an obstacle
    // is not used up by a hit.
    EXPECT_EQ(D().curMoney, 80);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_EQ(lost.size(), 3u);
}

TEST_F(Pickups, ATrapParentShowsExactlyOneVariant) {
    // Thirty seeds vary the random choice; the rule of one visible child must hold whichever
    // variant is drawn.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        ctx.random().Seed(seed);
        auto* root = eng::GameObject::Create("Trap");
        // Kept inactive until the three children and the holder are in place, so that the choice
        // is made with every variant present.
        root->SetActive(false);
        for (const char* n : {"A", "B", "C"}) eng::GameObject::Create(n, root->transform());
        root->AddComponent<RandomTrapHolder>();
        root->SetActive(true);
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            shown += root->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "seed " << seed;
        eng::Destroy(root);
    }
}

TEST_F(Pickups, ASweeperCrossesTheRoadAndComesBack) {
    for (uint64_t seed : {3u, 4u, 11u}) {
        ctx.random().Seed(seed);
        auto* parent = eng::GameObject::Create("Item");
        // Moving the parent to z 40 tells local from world coordinates: the sweep must stay at
        // local z 0.
        parent->transform()->SetPosition({0, 0, 40});
        auto* go = eng::GameObject::Create("Turn", parent->transform());
        go->SetActive(false);
        auto* turn = go->AddComponent<ObstacleTurnHolder>();
        turn->isMove = true;
        go->SetActive(true);
        // The side is drawn at random as 3 or -3. The sweeper starts at the opposite edge, so with
        // side 3 it goes from x -3 to 3 and back.
        const float s = turn->side();
        ASSERT_TRUE(s == 3 || s == -3);
        EXPECT_EQ(go->transform()->localPosition(), eng::Vector3(-s, 1.34f, 0));
        EXPECT_GE(turn->legOut(), 1.5f);
        EXPECT_LE(turn->legOut(), 2.5f);
        // Each check falls 0.05 seconds after a turning point. On the fastest way out, 6 units in
        // 1.5 seconds, that is about 0.2 units at average pace, within the 0.3 allowed.
        Run(turn->legOut() + 0.05f);
        EXPECT_NEAR(go->transform()->localPosition().x, s, 0.3f);
        Run(turn->legBack());
        EXPECT_NEAR(go->transform()->localPosition().x, -s, 0.3f);
        Run(turn->legOut());
        EXPECT_NEAR(go->transform()->localPosition().x, s, 0.3f) << "the sweep repeats";
        EXPECT_FLOAT_EQ(go->transform()->localPosition().z, 0);
        eng::Destroy(parent);
        Run(0.05f);
    }
}

// The runner's collider walking through each item of the road once: every item answers exactly once.
TEST_F(Pickups, TheRunnerTouchesEachItemThroughItsVolumesOnce) {
    auto& res = ctx.Service<eng::Resources>();
    // The templates must be registered before Instantiate can build items by name.
    RegisterPickupTemplates(res);
    auto* body = player->AddComponent<eng::CapsuleCollider>();
    // A centre at 0.9 with height 1.8 makes the capsule stand on the ground, reaching from y 0 to
    // 1.8.
    body->center = {0, 0.9f, 0};
    body->radius = 0.45f;
    body->height = 1.8f;
    struct Case {
        const char* item;
        float x;
        int money, losses;
        // A spinning obstacle sweeps an approaching runner again and again; one standing in its hub is met
        // once.
        float from = 5, to = 15;
    };
    D().playerData.Lv = 4;
    for (Case c : {Case{kItemMoney, 0, 20, 0}, Case{kItemBigMoney, 0, 30, 0}, Case{kItemSpinBar, 0, 0, 1},
                   Case{kItemHammer, 1, 0, 1}, Case{kItemTurnstile, 0, 0, 1, 10, 10.05f}}) {
        SCOPED_TRACE(c.item);
        D().curMoney = 500;
        auto& gained = Record<int>(EventName::GetMoney);
        auto& lost = Record<int>(EventName::LossMoney);
        auto* item = res.Instantiate(c.item);
        ASSERT_TRUE(item);
        item->transform()->SetPosition({c.x, 0, 10});
        // The item stands at z 10, so the default walk from 5 to 15 goes in at one side and out at
        // the other.
        for (float z = c.from; z < c.to; z += 0.1f) {  // 5 road units a second, one fixed step at a time
            player->transform()->SetPosition({c.x, 0, z});
            ctx.engine().Tick(0.02f);
        }
        // Half a second more lets a late or repeated answer show up before the counts are read.
        Run(0.5f);
        int got = 0;
        // Gains are summed, so a small money item taken twice would give 40 instead of 20; losses
        // are counted as events.
        for (int v : gained) got += v;
        EXPECT_EQ(got, c.money);
        EXPECT_EQ(static_cast<int>(lost.size()), c.losses);
        eng::Destroy(item);
        Run(0.05f);
    }
}

TEST_F(Pickups, ACoinPictureBurstsOutThenFliesToItsTargetAndHides) {
    auto* coin = eng::GameObject::Create<eng::RectTransform>("Coin");
    auto* fly = coin->AddComponent<FlyControl>();
    auto* image = coin->AddComponent<eng::Image>();
    // Starts invisible, so the later check for alpha 1 shows that the burst itself fades the
    // picture in.
    image->SetAlpha(0);
    fly->image = image;
    coin->transform()->SetPosition({500, 900, 0});
    auto* target = eng::GameObject::Create<eng::RectTransform>("Target");
    target->transform()->SetPosition({100, 1800, 0});
    fly->FlyCoinOne();
    EXPECT_EQ(fly->startpos, eng::Vector3(500, 900, 0));
    Run(0.35f);
    const eng::Vector3 burst = coin->transform()->position();
    // The burst's direction is not fixed, so the test only bounds it: at most 300 units from the
    // start on each axis.
    EXPECT_LE(std::abs(burst.x - 500), 300);
    EXPECT_LE(std::abs(burst.y - 900), 300);
    EXPECT_NEAR(image->color().a, 1, 1e-4);
    fly->FlyCoinTwo(target->transform(), 0.2f);
    // At 0.78 seconds after the call the coin is still active but mostly faded. The next 0.1
    // seconds must bring it to the target and hide it, so the end falls between 0.78 and 0.88.
    Run(0.2f + 0.58f);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_LT(image->color().a, 0.3f);
    Run(0.1f);
    EXPECT_NEAR(glm::distance(coin->transform()->position(), eng::Vector3(100, 1800, 0)), 0, 1e-3);
    EXPECT_FALSE(coin->activeSelf());
}

}  // namespace
}  // namespace cr
