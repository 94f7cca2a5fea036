// Framings: follow offsets in the target's frame, look-at with offset, damping that converges at the
// same pace whatever the frame rate.
#include <gtest/gtest.h>

#include "camera_test_util.h"

using namespace eng;
using eng::test::Rig;

namespace {

TEST(VirtualCameraTest, FollowsInTheTargetsFrameAndAimsAtTheLookAtPoint) {
    Rig r;
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({3, 0, 4});
    player->transform()->SetEulerAngles({0, 90, 0});  // facing +X
    VirtualCamera* c = r.Framing("CMGame", {0, 0, 0}, 0, 50, 1);
    c->Follow = player->transform();
    c->LookAt = player->transform();
    c->followOffset = {0, 2, -6};
    c->lookAtOffset = {0, 1, 0};
    r.Step(eng::test::kDt);
    // Turned by the 90 degree yaw, six units back run along -X: 3 - 6 gives x = -3, y is the 2
    // above, and z stays 4.
    EXPECT_NEAR(glm::distance(r.position(), Vector3(-3, 2, 4)), 0, 1e-4) << "six units behind, two above";
    Vector3 aim = glm::normalize(Vector3(3, 1, 4) - Vector3(-3, 2, 4));
    EXPECT_NEAR(glm::dot(r.camera->transform()->forward(), aim), 1, 1e-5);
    EXPECT_NEAR(r.camera->fieldOfView, 50, 1e-4);
    // In world space the offset does not turn with the target.
    c->followSpace = FollowSpace::World;
    r.Step(eng::test::kDt);
    // The offset is now added unturned: (3, 0, 4) + (0, 2, -6) = (3, 2, -2).
    EXPECT_NEAR(glm::distance(r.position(), Vector3(3, 2, -2)), 0, 1e-4);
}

TEST(VirtualCameraTest, DampingClosesAllButOnePercentInItsTimeAtAnyFrameRate) {
    for (float dt : {1.f / 30, 1.f / 64, 1.f / 128}) {
        SCOPED_TRACE(dt);
        Rig r;
        GameObject* player = GameObject::Create("Player");
        VirtualCamera* c = r.Framing("CMIdle", {0, 0, 0}, 0, 60, 1);
        c->Follow = player->transform();
        c->followOffset = {0, 0, -5};
        c->damping = 0.5f;
        // Passing dt as both length and step runs exactly one frame at the rate under test.
        r.Step(dt, dt);
        EXPECT_NEAR(r.position().z, -5, 1e-5) << "activation lands on the framing at once";
        player->transform()->SetPosition({10, 0, 0});
        r.Step(0.5f, dt);
        // One damping time leaves 1 percent of the 10 unit gap, so x is 9.9, whether that took 15,
        // 32 or 64 frames. A fixed fraction per frame would give a different result at each rate.
        EXPECT_NEAR(r.position().x, 9.9f, 0.01f);
        r.Step(2, dt);
        EXPECT_NEAR(r.position().x, 10, 1e-3) << "converges";
        // A new target is framed at once rather than swept to.
        GameObject* other = GameObject::Create("Other");
        other->transform()->SetPosition({-40, 0, 0});
        // The jump from 10 to -40 must happen in a single frame, so damping has to start over when
        // Follow changes.
        c->Follow = other->transform();
        r.Step(dt, dt);
        EXPECT_NEAR(r.position().x, -40, 1e-4);
    }
}

TEST(VirtualCameraTest, AimDampingTurnsGradually) {
    Rig r;
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({0, 0, 10});
    VirtualCamera* c = r.Framing("Cam", {0, 0, 0}, 0, 60, 1);
    c->LookAt = target->transform();
    c->lookAtDamping = 1;
    // The first frame settles the aim at yaw 0, so the turn measured below starts from a known
    // angle.
    r.Step(eng::test::kDt);
    EXPECT_NEAR(r.yaw(), 0, 1e-3);
    target->transform()->SetPosition({10, 0, 0});
    r.Step(0.25f);
    float partWay = r.yaw();
    // The bounds are loose on purpose: they require only that the 90 degree turn has begun and is
    // not yet finished.
    EXPECT_GT(partWay, 10);
    EXPECT_LT(partWay, 85);
    r.Step(3);
    EXPECT_NEAR(r.yaw(), 90, 0.05f);
}

}  // namespace
