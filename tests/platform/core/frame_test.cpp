#include <gtest/gtest.h>

#include "platform/core/core.h"

using namespace eng;

TEST(Frame, FixedStepsFollowAccumulatedScaledTime) {
    Context ctx;
    int fixedSteps = 0;
    ctx.engine().AddSystem(Phase::Physics, [&] {
        ++fixedSteps;
        EXPECT_FLOAT_EQ(ctx.time().deltaTime(), 0.02f);
    });
    for (int i = 0; i < 60; ++i) ctx.engine().Tick(1.f / 60);
    EXPECT_EQ(fixedSteps, 50);
    EXPECT_NEAR(ctx.time().time(), 1.f, 1e-4f);
    ctx.time().SetTimeScale(0);
    ctx.engine().Tick(0.1f);
    EXPECT_EQ(fixedSteps, 50);
    EXPECT_NEAR(ctx.time().unscaledTime(), 1.1f, 1e-4f);
    EXPECT_EQ(ctx.time().frameCount(), 61);
}

TEST(Frame, PhasesRunInOrder) {
    Context ctx;
    std::string order;
    struct C : Component {
        std::string* o;
        explicit C(std::string* s) : o(s) {}
        void Update() override { *o += "U"; }
        void LateUpdate() override { *o += "L"; }
    };
    ctx.engine().AddSystem(Phase::Input, [&] { order += "I"; });
    ctx.engine().AddSystem(Phase::AfterUpdate, [&] { order += "R"; });
    ctx.engine().AddSystem(Phase::Tweens, [&] { order += "T"; });
    ctx.engine().AddSystem(Phase::Render, [&] { order += "D"; });
    GameObject::Create("c")->AddComponent<C>(&order);
    ctx.engine().Tick(0.001f);
    EXPECT_EQ(order, "IURTLD");
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
        float f = a.Range(-1.f, 1.f);
        EXPECT_EQ(f, b.Range(-1.f, 1.f));
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
}
