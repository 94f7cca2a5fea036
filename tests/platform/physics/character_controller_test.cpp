#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_util.h"

namespace eng::test {
namespace {

// Flat ground with its top at y = 0 and a player controller standing on it at the origin.
struct ControllerScene : PhysicsScene {
    CharacterController* cc = nullptr;

    ControllerScene() {
        auto* ground = Make("ground", {0, -0.5f, 0});
        ground->size = {60, 1, 60};
        GameObject* g = GameObject::Create("Player");
        g->SetTag("Player");
        cc = g->AddComponent<CharacterController>();
        cc->center = {0, 1, 0};
        g->AddComponent<Recorder>()->log = &log;
        cc->Move({0, -1, 0});
    }
    BoxCollider* Block(const std::string& name, Vector3 position, Vector3 size, Vector3 euler = {0, 0, 0}) {
        auto* b = Make(name, position);
        b->size = size;
        b->transform()->SetEulerAngles(euler);
        return b;
    }
    Vector3 At() const { return cc->transform()->position(); }
    // Walks in `steps` moves of `each`, pressed to the ground like the arcade avatar.
    void Walk(Vector3 each, int steps) {
        for (int i = 0; i < steps; ++i) cc->Move(each + Vector3(0, -0.05f, 0));
    }
};

struct Controller : ::testing::Test, ControllerScene {};

TEST_F(Controller, StandsOnTheGroundASkinAbove) {
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(At().y, cc->skinWidth, 0.02);
    EXPECT_NEAR(At().x, 0, 1e-4);
    Walk({0.1f, 0, 0}, 10);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(At().x, 1, 1e-3);
    EXPECT_NEAR(At().y, cc->skinWidth, 0.02);
}

TEST_F(Controller, StopsAtAWallItWalksInto) {
    Block("wall", {3, 2, 0}, {1, 4, 20});  // its face at x = 2.5
    Walk({0.1f, 0, 0}, 50);
    EXPECT_NEAR(At().x, 2.5f - cc->radius - cc->skinWidth, 0.03);
    EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(Controller, SlidesAlongAWallItMeetsAtAnAngle) {
    Block("wall", {3, 2, 0}, {1, 4, 40});
    Walk({0.1f, 0, 0.1f}, 50);
    EXPECT_NEAR(At().x, 2.5f - cc->radius - cc->skinWidth, 0.03);
    EXPECT_GT(At().z, 4.5f);  // it kept going along the wall
    EXPECT_NEAR(At().y, cc->skinWidth, 0.03);
}

TEST_F(Controller, SlidesAlongAWallTurnedAwayFromTheAxes) {
    Block("wall", {3, 2, 0}, {1, 4, 40}, {0, 30, 0});
    Walk({0.1f, 0, 0}, 60);
    // Never through the wall: the capsule stays on the near side of its face.
    Transform* wall = GameObject::Find("wall")->transform();
    float side = wall->InverseTransformPoint(At()).x;
    EXPECT_LT(side, -0.5f - cc->radius + 0.02f);
    EXPECT_GT(At().z, 0.5f);  // deflected along the face
}

TEST_F(Controller, ClimbsALowStepButNotAHighOne) {
    Block("low", {3, 0.1f, 0}, {2, 0.2f, 4});   // top at 0.2 < stepOffset
    Block("high", {5, 0.3f, 0}, {2, 0.6f, 4});  // 0.4 above the low one's top > stepOffset
    Walk({0.05f, 0, 0}, 120);
    EXPECT_NEAR(At().y, 0.2f + cc->skinWidth, 0.01);  // on the low step
    EXPECT_TRUE(cc->isGrounded());
    // Stopped where its rounded bottom meets the high one's edge, before the capsule reaches its face.
    EXPECT_GT(At().x, 4 - cc->radius - cc->skinWidth);
    EXPECT_LT(At().x, 3.5f);
}

TEST_F(Controller, WalksUpAGentleSlopeButNotASteepOne) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{25, true}, Case{60, false}}) {
        SCOPED_TRACE(c.degrees);
        ControllerScene t;
        // A ramp rising toward +x from x = 2.
        float len = 6, rad = c.degrees * math::kDeg2Rad;
        Vector3 mid(2 + std::cos(rad) * len * 0.5f, std::sin(rad) * len * 0.5f - 0.05f, 0);
        t.Block("ramp", mid, {len, 0.1f, 4}, {0, 0, c.degrees});
        t.Walk({0.05f, 0, 0}, 120);
        if (c.climbs) {
            EXPECT_GT(t.At().y, 1.2f);
            EXPECT_TRUE(t.cc->isGrounded());
        } else {
            EXPECT_LT(t.At().y, 0.35f);
            EXPECT_LT(t.At().x, 2.2f);
        }
    }
}

TEST_F(Controller, PassesThroughTriggersWhichSeeItTaggedPlayer) {
    auto* zone = Make("zone", {2, 1, 0}, true);
    std::string tag;
    zone->gameObject()->GetComponent<Recorder>()->hook = [&](const std::string& e, Collider* other) {
        if (e == "enter") tag = other->gameObject()->tag();
    };
    Step();
    TakeLog();
    Walk({0.1f, 0, 0}, 15);
    EXPECT_NEAR(At().x, 1.5f, 1e-3);  // not held up by the trigger
    EXPECT_TRUE(TakeLog().empty());   // reported in the fixed step, not during the move
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Player enter zone", "zone enter Player"}));
    EXPECT_EQ(tag, "Player");
}

TEST_F(Controller, VelocityIsTheLastMoveOverTheFrameTimeAndInactiveControllersDoNotMove) {
    ctx.engine().Tick(0.05f);
    cc->Move({0.1f, 0, 0});
    EXPECT_NEAR(cc->velocity().x, 2, 1e-3);
    Vector3 before = At();
    EXPECT_EQ(cc->Move({NAN, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(At(), before);
    cc->SetEnabled(false);
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(At(), before);
}

TEST_F(Controller, PushesOutOfASolidItWasPlacedInto) {
    Block("crate", {0.6f, 1, 0}, {1, 2, 1});  // overlaps the capsule
    cc->Move({0, 0, 0.01f});
    EXPECT_NEAR(At().x, 0.1f - cc->radius - cc->skinWidth, 0.02);
}

}  // namespace
}  // namespace eng::test
