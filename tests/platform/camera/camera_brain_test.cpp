// The brain: one live framing (the most recently activated active one), blends of position, rotation and
// lens over the incoming framing's blend time, switches in the middle of a blend, and teardown mid-blend.
#include <gtest/gtest.h>

#include "camera_test_util.h"

using namespace eng;
using eng::test::Rig;

namespace {

constexpr float kTol = 1e-3f;

TEST(CameraBrainTest, BlendsPositionRotationAndLensToTheLiveFramingOverItsBlendTime) {
    Rig r;
    VirtualCamera* a = r.Framing("A", {0, 0, 0}, 0, 40, 0.5f);
    r.Step(eng::test::kDt);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), a);
    EXPECT_FALSE(r.brain->IsBlending()) << "the first live framing is cut to";
    EXPECT_NEAR(r.camera->fieldOfView, 40, kTol);

    VirtualCamera* b = r.Framing("B", {10, 0, 0}, 90, 80, 1, false);
    b->gameObject()->SetActive(true);
    r.Step(eng::test::kDt);  // the switch is seen: the blend starts from where the camera is
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), b);
    EXPECT_TRUE(r.brain->IsBlending());
    EXPECT_NEAR(r.position().x, 0, kTol);
    r.Step(0.5f);
    EXPECT_NEAR(r.brain->blendProgress(), 0.5f, kTol);
    EXPECT_NEAR(r.position().x, 5, kTol);
    EXPECT_NEAR(r.yaw(), 45, 0.01f);
    EXPECT_NEAR(r.camera->fieldOfView, 60, kTol);
    r.Step(0.5f);
    EXPECT_FALSE(r.brain->IsBlending());
    EXPECT_NEAR(r.position().x, 10, kTol);
    EXPECT_NEAR(r.yaw(), 90, 0.01f);
    EXPECT_NEAR(r.camera->fieldOfView, 80, kTol);
}

TEST(CameraBrainTest, ASwitchMidBlendStartsFromTheCurrentPoseWithoutAJump) {
    Rig r;
    r.Framing("A", {0, 0, 0}, 0, 60, 0);
    VirtualCamera* b = r.Framing("B", {10, 0, 0}, 0, 60, 1, false);
    VirtualCamera* c = r.Framing("C", {0, 0, 10}, 0, 60, 2, false);
    r.Step(eng::test::kDt);
    b->gameObject()->SetActive(true);
    r.Step(eng::test::kDt + 0.5f);
    ASSERT_NEAR(r.position().x, 5, kTol);
    c->gameObject()->SetActive(true);
    r.Step(eng::test::kDt);
    EXPECT_NEAR(glm::distance(r.position(), Vector3(5, 0, 0)), 0, kTol) << "no jump at the switch";
    r.Step(1);
    EXPECT_NEAR(glm::distance(r.position(), Vector3(2.5f, 0, 5)), 0, kTol) << "half of C's two seconds";
    r.Step(1);
    EXPECT_NEAR(glm::distance(r.position(), Vector3(0, 0, 10)), 0, kTol);
    // C goes: the most recently activated of the rest is live again and blended to with its own time.
    c->gameObject()->SetActive(false);
    r.Step(eng::test::kDt);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), b);
    r.Step(1);
    EXPECT_NEAR(glm::distance(r.position(), Vector3(10, 0, 0)), 0, kTol);
}

TEST(CameraBrainTest, TheMostRecentlyActivatedActiveFramingIsLive) {
    Rig r;
    std::vector<VirtualCamera*> cams;
    for (const char* name :
         {"CMStart", "CMGame", "CMPlacement", "CMMysteryGate", "CMPlayerSkin", "CMTransition", "CMIdle"})
        cams.push_back(r.Framing(name, {0, 0, 0}, 0, 60, 0.5f));
    r.Step(eng::test::kDt);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), cams.back());
    auto& registry = r.ctx.Service<VirtualCameraRegistry>();
    // Close all, then open one: exactly one is active and it is live.
    for (VirtualCamera* c : cams) c->gameObject()->SetActive(false);
    cams[2]->gameObject()->SetActive(true);
    EXPECT_EQ(registry.Active(), std::vector<VirtualCamera*>{cams[2]});
    EXPECT_TRUE(cams[2]->IsLive());
    // Re-activating an older one makes it live; a disabled component does not count.
    cams[1]->gameObject()->SetActive(true);
    cams[2]->gameObject()->SetActive(false);
    cams[2]->gameObject()->SetActive(true);
    EXPECT_EQ(registry.Live(), cams[2]);
    cams[2]->SetEnabled(false);
    EXPECT_EQ(registry.Live(), cams[1]);
    r.Step(eng::test::kDt);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), cams[1]);
    // None active: the camera holds its pose.
    r.camera->transform()->SetPosition({1, 2, 3});
    cams[1]->gameObject()->SetActive(false);
    r.Step(0.5f);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(r.position(), Vector3(1, 2, 3));
}

TEST(CameraBrainTest, FollowedTargetOrLiveFramingDestroyedMidBlendLeavesTheCameraHolding) {
    Rig r;
    r.Framing("A", {0, 0, 0}, 0, 60, 1);
    GameObject* player = GameObject::Create("Player");
    VirtualCamera* b = r.Framing("B", {0, 0, 0}, 0, 60, 1, false);
    b->Follow = player->transform();
    b->LookAt = player->transform();
    b->followOffset = {0, 0, -10};
    r.Step(eng::test::kDt);
    b->gameObject()->SetActive(true);
    r.Step(eng::test::kDt);
    player->transform()->SetPosition({20, 0, 10});
    r.Step(0.5f);
    Vector3 held = b->transform()->position();
    EXPECT_NEAR(glm::distance(held, Vector3(20, 0, 0)), 0, kTol);
    Destroy(player);
    r.Step(0.75f);
    EXPECT_FALSE(r.brain->IsBlending());
    EXPECT_EQ(b->transform()->position(), held) << "the framing holds where it was";
    EXPECT_NEAR(glm::distance(r.position(), held), 0, kTol);

    // The live framing itself destroyed mid-blend: the previous one takes over, blending from here.
    VirtualCamera* c = r.Framing("C", {0, 50, 0}, 0, 60, 1);
    r.Step(0.5f);
    Vector3 mid = r.position();
    Destroy(c->gameObject());
    r.Step(eng::test::kDt);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), b);
    EXPECT_NEAR(glm::distance(r.position(), mid), 0, kTol);
    r.Step(1);
    EXPECT_NEAR(glm::distance(r.position(), held), 0, kTol);
    // And the brain's own object going away with framings still live is a normal teardown.
    Destroy(r.brain->gameObject());
    r.Step(0.1f);
}

TEST(CameraBrainTest, BlendsFollowTheGameClockUnlessToldOtherwise) {
    for (bool unscaled : {false, true}) {
        Rig r;
        r.brain->ignoreTimeScale = unscaled;
        r.Framing("A", {0, 0, 0}, 0, 60, 0);
        r.Step(eng::test::kDt);
        r.Framing("B", {10, 0, 0}, 0, 60, 1);
        r.ctx.time().SetTimeScale(0);
        r.Step(eng::test::kDt + 0.5f);
        EXPECT_NEAR(r.position().x, unscaled ? 5 : 0, kTol) << unscaled;
    }
}

}  // namespace
