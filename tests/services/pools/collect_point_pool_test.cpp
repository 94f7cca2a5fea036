// The pool of collect points: filled when it starts, hands objects out and takes them back.
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/resources/resources.h"
#include "services/pools/collect_point_pool.h"

using namespace cr;

namespace {

// The constructor leaves a filled pool for each test. Each object made from the prefab runs the
// registered callback, so made counts creations, while queued() counts what waits in the pool; the
// two part as soon as an object is handed out.
struct CollectPointPoolTest : testing::Test {
    eng::Context ctx;
    CollectPointPool* pool = nullptr;
    int made = 0;
    CollectPointPoolTest() {
        ctx.log().SetEcho(false);
        // Registered before the tick below, since objects made earlier would miss the counter.
        ctx.Service<eng::Resources>().RegisterTemplate("Prefabs/CollectPoint",
                                                       [this](eng::GameObject*) { ++made; });
        pool = eng::GameObject::Create("Pool")->AddComponent<CollectPointPool>();
        // This one frame does the filling: the first test expects 300 objects without ticking
        // again.
        ctx.engine().Tick(1.f / 60);
    }
    eng::Transform* PoolT() { return pool->transform(); }
};

TEST_F(CollectPointPoolTest, StartsWithThreeHundredInactiveChildren) {
    EXPECT_EQ(made, 300);
    ASSERT_EQ(pool->queued(), 300u);
    EXPECT_EQ(PoolT()->childCount(), 300);
    for (auto& ref : pool->collectPoints) {
        ASSERT_TRUE(ref);
        EXPECT_FALSE(ref->activeSelf());
        EXPECT_EQ(ref->transform()->parent(), PoolT());
    }
}

TEST_F(CollectPointPoolTest, GetPutAndRecycle) {
    auto* elsewhere = eng::GameObject::Create("Band")->transform();
    eng::GameObject* out = pool->Get();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(pool->queued(), 299u);
    out->transform()->SetParent(elsewhere);
    out->SetActive(true);

    pool->Put(out);
    EXPECT_EQ(pool->queued(), 300u);
    EXPECT_EQ(out->transform()->parent(), PoolT());
    EXPECT_FALSE(out->activeSelf());

    // A queued object moved away comes back on recycle; one handed out stays out.
    eng::GameObject* queuedButMoved = pool->collectPoints.back().get();
    // The test needs the next Get to hand out some other object than this back entry; if it were
    // the same one, the parent checks after the recycle would contradict each other.
    queuedButMoved->transform()->SetParent(elsewhere);
    queuedButMoved->SetActive(true);
    eng::GameObject* handedOut = pool->Get();
    handedOut->transform()->SetParent(elsewhere);
    pool->Receyle();
    EXPECT_EQ(queuedButMoved->transform()->parent(), PoolT());
    EXPECT_FALSE(queuedButMoved->activeSelf());
    EXPECT_EQ(handedOut->transform()->parent(), elsewhere);
    // 300 less the one handed out: the recycle moved the stray object home without queueing it a
    // second time.
    EXPECT_EQ(pool->queued(), 299u);
}

TEST_F(CollectPointPoolTest, AnEmptyQueueMakesOneMore) {
    for (int i = 0; i < 300; ++i) ASSERT_NE(pool->Get(), nullptr);
    ASSERT_EQ(pool->queued(), 0u);
    eng::GameObject* extra = pool->Get();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(made, 301);
    // A late-made object arrives in the same state as a queued one, so the caller still has to
    // activate and reparent it.
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_EQ(extra->transform()->parent(), PoolT());
}

}  // namespace
