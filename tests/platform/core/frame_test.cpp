#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// Systems run by their priority inside a phase, whenever they were added; equal priorities keep the
// order they were added in, and a system added while its phase runs waits for the next frame.
TEST(Frame, SystemsRunByPriorityNotByWhenTheyWereAdded) {
    Context ctx;
    std::string order;
    ctx.engine().AddSystem(
        Phase::Input, [&] { order += "r"; }, SystemPriority::UIRouting);
    ctx.engine().AddSystem(
        Phase::Input, [&] { order += "a"; }, SystemPriority::Audio);
    ctx.engine().AddSystem(Phase::Input, [&] { order += "1"; });
    ctx.engine().AddSystem(Phase::Input, [&] { order += "2"; });
    bool added = false;
    ctx.engine().AddSystem(
        Phase::Input,
        [&] {
            order += "s";
            if (!std::exchange(added, true))
                ctx.engine().AddSystem(
                    Phase::Input, [&] { order += "late"; }, SystemPriority::InputState - 1);
        },
        SystemPriority::InputState);
    ctx.engine().Tick(0.01f);
    EXPECT_EQ(order, "sr12a");
    order.clear();
    ctx.engine().Tick(0.01f);
    EXPECT_EQ(order, "latesr12a");
}

// The part of a fixed step the frame has run past the last step, for smooth display of bodies the
// fixed step moves: with 1/60 s frames one frame in six runs no step, and the factor says where it is.
TEST(Frame, FixedStepRemainderIsExposedAsInterpolation) {
    Context ctx;
    int steps = 0;
    ctx.engine().AddSystem(Phase::Physics, [&] { ++steps; });
    double accumulated = 0;
    int expectedSteps = 0;
    for (int i = 0; i < 12; ++i) {
        ctx.engine().Tick(1.f / 60);
        accumulated += static_cast<double>(1.f / 60);
        while (accumulated + 1e-6 >= 0.02) accumulated -= 0.02, ++expectedSteps;
        EXPECT_EQ(steps, expectedSteps) << i;
        EXPECT_NEAR(ctx.time().fixedInterpolation(), accumulated / 0.02, 1e-4) << i;
        EXPECT_LT(ctx.time().fixedInterpolation(), 1.f);
    }
    EXPECT_EQ(steps, 10);
}

// An idle game runs for hours: the clocks keep frame precision.
TEST(Frame, ClocksKeepFramePrecisionAfterHours) {
    Context ctx;
    const int frames = 4 * 3600 * 60;
    for (int i = 0; i < frames; ++i) ctx.engine().Tick(1.f / 60);
    EXPECT_NEAR(ctx.time().time(), 14400.0, 0.01);
    EXPECT_NEAR(ctx.time().unscaledTime(), 14400.0, 0.01);
    EXPECT_NEAR(ctx.time().fixedTime(), 14400.0, 0.03);
}

namespace {

std::string* gCalls = nullptr;

// Overrides reached through an intermediate class, or kept private, still run.
struct LateBase : Component {
    void LateUpdate() override { *gCalls += "L"; }
};
struct ThroughBase : LateBase {};
struct PrivateUpdate : Component {
private:
    void Update() override { *gCalls += "U"; }
};
struct FinalFixed final : Component {
    void FixedUpdate() override { *gCalls += "F"; }
};

}  // namespace

TEST(Frame, EveryOverrideOfAFrameUpdateRuns) {
    std::string calls;
    gCalls = &calls;
    Context ctx;
    auto* g = GameObject::Create("g");
    g->AddComponent<ThroughBase>();
    g->AddComponent<PrivateUpdate>();
    g->AddComponent<FinalFixed>();
    ctx.engine().Tick(0.02f);
    EXPECT_EQ(calls, "FUL");
    gCalls = nullptr;
}
