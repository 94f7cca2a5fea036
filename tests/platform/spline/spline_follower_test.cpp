// The follower: speed in road units, both ends, looping, going back, and a child's local offset.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/spline/spline.h"
#include "spline_test_util.h"

using namespace eng;
using eng::test::Step;

namespace {

// Shared set-up for the tests. Members are built in declaration order, so the context exists
// before the constructor body creates any object, and it is destroyed after the recorded ends.
struct Road {
    Context ctx;
    SplineComputer* spline;
    SplineFollower* follower;
    std::vector<double> ends;  // onEndReached arguments, in order

    explicit Road(std::vector<Vector3> points) {
        spline = GameObject::Create("Road")->AddComponent<SplineComputer>();
        spline->SetPoints(std::move(points));
        follower = GameObject::Create("Holder")->AddComponent<SplineFollower>();
        follower->spline = spline;
        // The handler captures this, so a Road must stay where it was built. Being added first, it
        // records an end before the handlers a test adds later get to run.
        follower->onEndReached.Add(nullptr, [this](double p) { ends.push_back(p); });
    }
};

TEST(SplineFollowerTest, RunsAtItsSpeedAndStopsAtTheEndWithoutLooping) {
    Road r({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    r.follower->Speed = 5;
    r.follower->IsLoop = false;
    Step(r.ctx, 1);
    EXPECT_NEAR(r.follower->distance(), 5, 1e-4);
    EXPECT_NEAR(r.follower->transform()->position().z, 5, 1e-4);
    EXPECT_NEAR(r.follower->percent(), 0.25, 1e-5);
    // 5 + 4 * 5 would be 25, past the 20 unit road, so the distance is held at 20 and the end is
    // reported as percent 1.
    Step(r.ctx, 4);
    EXPECT_DOUBLE_EQ(r.follower->distance(), 20);
    EXPECT_EQ(r.ends, std::vector<double>{1});
    Step(r.ctx, 2);
    EXPECT_DOUBLE_EQ(r.follower->distance(), 20) << "stays at the end";
    EXPECT_EQ(r.ends.size(), 1u) << "the end is reached once";
    // Still running at the end, so reversing the speed is enough to set it moving again.
    EXPECT_TRUE(r.follower->IsRunning);
    // Knocked back: a negative speed takes it back along the road, down to the start.
    r.follower->Speed = -5;
    Step(r.ctx, 1);
    EXPECT_NEAR(r.follower->distance(), 15, 1e-4);
    // 15 - 5 * 5 would be -10: held at 0, and the start is reported as percent 0.
    Step(r.ctx, 5);
    EXPECT_DOUBLE_EQ(r.follower->distance(), 0);
    EXPECT_EQ(r.ends, (std::vector<double>{1, 0}));
    // Stopped, it stays put.
    r.follower->Speed = 5;
    r.follower->IsRunning = false;
    Step(r.ctx, 1);
    EXPECT_DOUBLE_EQ(r.follower->distance(), 0);
}

TEST(SplineFollowerTest, LoopingComesRoundAndBackwardsToo) {
    Road r({{0, 0, 0}, {0, 0, 8}});
    r.follower->IsLoop = true;
    r.follower->Speed = 4;
    r.follower->SetDistance(6);
    // 6 + 4 = 10 on a road of 8 wraps to 2, passing the far end; the step back gives 2 - 4 = -2,
    // which wraps to 6 and reports the start.
    Step(r.ctx, 1);
    EXPECT_NEAR(r.follower->distance(), 2, 1e-4);
    EXPECT_EQ(r.ends, std::vector<double>{1});
    r.follower->Speed = -4;
    Step(r.ctx, 1);
    EXPECT_NEAR(r.follower->distance(), 6, 1e-4);
    EXPECT_EQ(r.ends, (std::vector<double>{1, 0}));
    r.follower->SetDistance(-1);
    EXPECT_NEAR(r.follower->distance(), 7, 1e-9) << "looping wraps a distance set from outside";
    r.follower->IsLoop = false;
    // Without looping, 1.5 * 8 = 12 is clamped to the road's end instead of wrapping to 4.
    r.follower->SetPercent(1.5);
    EXPECT_DOUBLE_EQ(r.follower->distance(), 8);
}

TEST(SplineFollowerTest, PlacesAtTheFirstPointAndTurnsWithTheRoadCarryingChildOffsets) {
    // A quarter turn to the right about (20, 0, 0): from heading +Z to heading +X.
    std::vector<Vector3> turn;
    for (int i = 0; i < 12; ++i) {
        // Angle 0 gives the origin and the last one (20, 0, 20), with each point 20 from the
        // centre.
        double a = std::numbers::pi / 2 * i / 11;
        turn.push_back({static_cast<float>(20 - 20 * std::cos(a)), 0, static_cast<float>(20 * std::sin(a))});
    }
    Road r(turn);
    r.follower->IsRunning = false;
    GameObject* player = GameObject::Create("Player", r.follower->transform());
    player->transform()->SetLocalPosition({1.5f, 0, 0});  // steered right, to the inside of the bend
    // Set while stopped and with no step run: the transform must move at once.
    r.follower->SetDistance(0);
    EXPECT_LT(glm::distance(r.follower->transform()->position(), r.spline->points().front()), 1e-4);
    r.follower->IsRunning = true;
    r.follower->Speed = 6;
    for (int i = 0; i < 4; ++i) {
        Step(r.ctx, 0.5f);
        const SplineSample& s = r.follower->sample();
        EXPECT_LT(glm::distance(r.follower->transform()->position(), s.position), 1e-4);
        EXPECT_LT(glm::distance(r.follower->transform()->forward(), s.forward), 1e-4);
        // The child's local x has to come out along the road's right, which checks the holder's
        // rotation as well as its position.
        Vector3 expected = s.position + s.right * 1.5f;
        EXPECT_LT(glm::distance(player->transform()->position(), expected), 1e-4) << i;
    }
    // Half way round, the road heads between +Z and +X.
    r.follower->SetPercent(0.5);
    Vector3 f = r.follower->transform()->forward();
    // At 45 degrees both components are about 0.707, hence the 0.7 bound below.
    EXPECT_NEAR(f.x, f.z, 2e-3);
    EXPECT_GT(f.x, 0.7f);
}

TEST(SplineFollowerTest, EndHandlersBelongToTheirOwners) {
    Road r({{0, 0, 0}, {0, 0, 1}});
    GameObject* listener = GameObject::Create("Listener");
    int calls = 0, laterCalls = 0;
    r.follower->onEndReached.Add(listener, [&](double) { ++calls; });
    int selfRemoving = 0;
    // The id is known only once Add returns, so the lambda captures the variable by reference and
    // reads it when the end is reached.
    selfRemoving = r.follower->onEndReached.Add(r.follower, [&](double) {
        r.follower->onEndReached.Remove(selfRemoving);
        r.follower->onEndReached.Add(nullptr, [&](double) { ++laterCalls; });
    });
    r.follower->Speed = 2;
    // Two units of travel on a road one unit long: an end is reached within the step.
    Step(r.ctx, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(laterCalls, 0) << "added during delivery: waits for the next";
    Destroy(listener);
    r.follower->Speed = -2;
    Step(r.ctx, 1);
    EXPECT_EQ(calls, 1) << "the owner is gone";
    EXPECT_EQ(laterCalls, 1);
    // The follower destroyed by a handler: the handlers after it do not run.
    int afterDestroy = 0;
    r.follower->onEndReached.Add(nullptr, [&](double) { Destroy(r.follower->gameObject()); });
    // This owner stays alive, so only the follower's destruction can keep the handler silent.
    r.follower->onEndReached.Add(GameObject::Create("Listener2"), [&](double) { ++afterDestroy; });
    r.follower->Speed = 2;
    Step(r.ctx, 1);
    // One call in each of the last two steps. Had the self-removing handler stayed, it would have
    // added a second counter in the step back, making this 3.
    EXPECT_EQ(laterCalls, 2);
    EXPECT_EQ(afterDestroy, 0);
    // One report per step, the last included, because the recorder runs ahead of the handler that
    // destroys the follower.
    EXPECT_EQ(r.ends.size(), 3u);
}

TEST(SplineFollowerTest, LosingTheSplineOrItsLengthIsHarmless) {
    Road r({{0, 0, 0}, {0, 0, 30}});
    r.follower->Speed = 10;
    Step(r.ctx, 2);
    EXPECT_NEAR(r.follower->distance(), 20, 1e-3);
    r.spline->SetPoints({{0, 0, 0}, {0, 0, 5}});
    // The follower was at 20, now beyond the road; a single step is enough to bring it back to 5.
    Step(r.ctx, eng::test::kDt);
    EXPECT_DOUBLE_EQ(r.follower->distance(), 5) << "a shorter road clamps the follower to its new end";
    Vector3 held = r.follower->transform()->position();
    Destroy(r.spline->gameObject());
    // Still running at speed 10, but with no spline to follow it must keep exactly the position it
    // had.
    Step(r.ctx, 1);
    EXPECT_EQ(r.follower->transform()->position(), held);
}

}  // namespace
