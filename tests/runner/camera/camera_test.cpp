/*
 * Drives the runner's camera set through engine ticks and checks which framing is live, whom it
 * follows and how the player showcase moves. The fixture builds the cameras, then hands them a
 * player parented under a follower, since the showcase path is expected beside the player in that
 * parent. The tests change framings through the manager and read back active objects, targets and
 * the dolly's path position. Timed moves progress only while Wait ticks the engine.
 */
#include <gtest/gtest.h>

#include "platform/camera/camera_rig.h"
#include "platform/tween/tween.h"
#include "runner/camera/g_cam_manager.h"
#include "runner/camera/runner_cameras.h"

using namespace cr;

namespace {

struct Cameras : testing::Test {
    eng::Context ctx;
    GCamManager* cams = nullptr;
    eng::Transform* player = nullptr;
    Cameras() {
        ctx.log().SetEcho(false);
        cams = BuildRunnerCameras();
        auto* follower = eng::GameObject::Create("Follower");
        player = eng::GameObject::Create("PlayerParent", follower->transform())->transform();
        cams->SetTargetToAll(player);
    }
    std::vector<eng::VirtualCamera*> All() const {
        return {cams->CMStart.get(),       cams->CMGame.get(),       cams->CMPlacement.get(),
                cams->CMMysteryGate.get(), cams->CMPlayerSkin.get(), cams->CMTransition.get(),
                cams->CMIdle.get()};
    }
    int ActiveCount() const {
        int n = 0;
        for (auto* c : All()) n += c->gameObject()->activeInHierarchy();
        return n;
    }
    float Dolly() const {
        return cams->CMPlayerSkin->gameObject()->GetComponent<eng::TrackedDolly>()->pathPosition;
    }
    // Rounds to the nearest whole frame at 60 per second, so Wait(0.4f) is 24 ticks and float
    // error can't drop one.
    void Wait(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) ctx.engine().Tick(1.f / 60);
    }
};

}  // namespace

TEST_F(Cameras, ChangeCameraLeavesExactlyOneFramingActiveOnItsTarget) {
    EXPECT_EQ(ActiveCount(), 1);  // the start framing
    eng::Transform* other = eng::GameObject::Create("Other")->transform();
    // Each pass starts with the framing of the pass before still active, so a switch that forgot
    // to turn it off would count two.
    for (auto* cam : All()) {
        cams->ChangeCamera(cam, other);
        EXPECT_EQ(ActiveCount(), 1);
        EXPECT_TRUE(cam->gameObject()->activeInHierarchy());
        EXPECT_EQ(cam->Follow.get(), other);
        EXPECT_EQ(cam->LookAt.get(), other);
        EXPECT_EQ(cams->ActiveCameraName(), cam->gameObject()->name());
    }
    cams->CloseAllCamera();
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(Cameras, TargetsAndTheShowcasePathFollowTheLevelsPlayer) {
    for (auto* cam : All()) {
        EXPECT_EQ(cam->Follow.get(), player);
        EXPECT_EQ(cam->LookAt.get(), player);
    }
    auto* path = cams->CMSkinMovePath->transform();
    EXPECT_EQ(path->parent(), player->parent());
    EXPECT_NEAR(path->localPosition().z, 9.471f, 1e-5f);
    EXPECT_NEAR(path->localEulerAngles().y, 180, 1e-3f);
}

TEST_F(Cameras, ShowcaseMovesInWithInCubicAndOutToTheIdleFraming) {
    cams->ChangeToSkinCame();
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_TRUE(cams->CMPlayerSkin->gameObject()->activeSelf());
    Wait(0.5f);
    // Half a second gives 0.5 cubed, 0.125. One frame early or late shifts that by about 0.013,
    // well inside the tolerance.
    EXPECT_NEAR(Dolly(), 0.125f, 0.03f);  // in-cubic: an eighth of the way at half time
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Dolly(), 1);
    cams->CloseSkinCame();
    Wait(1.1f);
    EXPECT_FLOAT_EQ(Dolly(), 0);
    EXPECT_FALSE(cams->CMPlayerSkin->gameObject()->activeSelf());
    EXPECT_TRUE(cams->CMIdle->gameObject()->activeSelf());
}

TEST_F(Cameras, OpeningDuringTheMoveOutRestartsTheMoveInFromZero) {
    cams->ChangeToSkinCame();
    Wait(1.1f);
    cams->CloseSkinCame();
    Wait(0.4f);
    cams->ChangeToSkinCame();
    // Read with no tick in between, so the reopening itself must put the dolly back to 0.
    EXPECT_FLOAT_EQ(Dolly(), 0);
    // Also longer than the 0.6 s the interrupted move-out had left, so a surviving tween would
    // have finished by now and shown itself.
    Wait(1.1f);
    // The interrupted move-out never completes: the showcase stays, the idle framing does not take over.
    EXPECT_FLOAT_EQ(Dolly(), 1);
    EXPECT_TRUE(cams->CMPlayerSkin->gameObject()->activeSelf());
    EXPECT_FALSE(cams->CMIdle->gameObject()->activeSelf());
}
