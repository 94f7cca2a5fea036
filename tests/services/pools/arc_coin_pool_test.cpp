// The arcade's coin pool: twenty inactive coins when it starts, the oldest handed out first, one more
// made whenever it runs dry, and coins taken back to the end of the queue.
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/resources/resources.h"
#include "services/pools/arc_coin_pool.h"

using namespace cr;

TEST(ArcCoinPool, StartsWithTwentyHandsOutTheOldestAndNeverRunsDry) {
    eng::Context ctx;
    ctx.log().SetEcho(false);
    int made = 0;
    ctx.Service<eng::Resources>().RegisterTemplate("Prefabs/Money", [&made](eng::GameObject*) { ++made; });
    auto* pool = eng::GameObject::Create("Pool")->AddComponent<ArcCoinPool>();
    ctx.engine().Tick(1.f / 60);
    ASSERT_EQ(made, 20);
    ASSERT_EQ(pool->queued(), 20u);
    for (auto& coin : pool->coins) EXPECT_FALSE(coin->activeSelf());
    eng::GameObject* first = pool->coins.front().get();
    EXPECT_EQ(pool->Get(), first);
    std::vector<eng::GameObject*> out{first};
    for (int i = 0; i < 19; ++i) out.push_back(pool->Get());
    EXPECT_EQ(pool->queued(), 0u);
    eng::GameObject* extra = pool->Get();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(made, 21) << "an empty pool makes one more";
    EXPECT_EQ(extra->transform()->parent(), pool->transform());
    pool->Put(first);
    pool->Put(extra);
    EXPECT_EQ(pool->Get(), first) << "taken back to the end of the queue, in order";
}
