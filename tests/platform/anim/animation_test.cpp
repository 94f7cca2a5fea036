// Legacy clip playback: named clips, Play, CrossFade, Stop, the end of a clip that does not loop, markers.
#include <gtest/gtest.h>

#include "anim_test_util.h"

namespace {

using namespace eng;
using namespace eng::test;

class AnimationTest : public testing::Test {
protected:
    void SetUp() override {
        ctx.log().SetEcho(false);
        anim = model->AddComponent<Animation>();
    }
    // ctx is declared before model because members are initialised in that order and MakeModel
    // needs a context to create its objects in.
    Context ctx;
    GameObject* model = MakeModel();
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, TheDefaultClipPlaysOnStartUnlessToldNot) {
    // The clip is set after the component is added but before the first tick, which is early
    // enough for it to start by itself.
    anim->clip = Ramp("pop", 1);
    Step(ctx, 0.5f);
    EXPECT_TRUE(anim->IsPlaying("pop"));
    EXPECT_NEAR(ArmX(model), 0.5f, 1e-5f) << "plays from the first frame";

    GameObject* still = MakeModel("Still");
    auto* quiet = still->AddComponent<Animation>();
    quiet->clip = Ramp("pop", 1);
    quiet->playAutomatically = false;
    Step(ctx, 0.5f);
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_FLOAT_EQ(ArmX(still), 0);
}

TEST_F(AnimationTest, AClipThatDoesNotLoopStopsAtItsEndAndKeepsItsLastPose) {
    anim->AddClip("once", Ramp("once", 0.5f));
    anim->AddClip("loop", Ramp("loop", 0.5f, true));
    ASSERT_TRUE(anim->Play("once"));
    Step(ctx, 0.5f);
    EXPECT_FALSE(anim->IsPlaying("once"));
    EXPECT_FLOAT_EQ(ArmX(model), 0.5f);
    ASSERT_TRUE(anim->Play("loop"));
    // 0.75 s on a 0.5 s loop is one full pass and 0.25 s of the next, hence the arm at 0.25.
    Step(ctx, 0.75f);
    EXPECT_TRUE(anim->IsPlaying("loop"));
    EXPECT_NEAR(ArmX(model), 0.25f, 1e-5f);
    anim->Stop();
    Step(ctx, 0.25f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(ArmX(model), 0.25f, 1e-5f) << "stopped where it was";
    EXPECT_FALSE(anim->Play("missing"));
}

TEST_F(AnimationTest, CrossFadeBlendsFromTheClipPlayingToTheNewOne) {
    anim->AddClip("a", Hold("a", 0));
    anim->AddClip("b", Hold("b", 4));
    anim->Play("a");
    Step(ctx, 0.25f);
    anim->CrossFade("b", 0.5f);
    Step(ctx, 0.25f);
    // Half of the 0.5 s fade has passed, so the arm is midway between 0 and 4. Both clips count as
    // playing until the fade ends, then only the new one does.
    EXPECT_NEAR(ArmX(model), 2, 1e-5f);
    EXPECT_TRUE(anim->IsPlaying("a"));
    EXPECT_TRUE(anim->IsPlaying("b"));
    Step(ctx, 0.25f);
    EXPECT_FLOAT_EQ(ArmX(model), 4);
    EXPECT_FALSE(anim->IsPlaying("a"));
}

TEST_F(AnimationTest, MarkersFireOncePerPassAndEachLoop) {
    auto once = Ramp("once", 0.5f);
    // The marker sits exactly on the clip's end and must still fire, though playback stops there.
    once->AddEvent(0.5f, "End");
    auto loop = Ramp("loop", 0.5f, true);
    loop->AddEvent(0.25f, "Flap");
    // Added without a name, a clip is found under its own, as the Play calls below rely on.
    anim->AddClip(once);
    anim->AddClip(loop);
    int ends = 0, flaps = 0;
    anim->BindEvent("End", [&ends] { ++ends; });
    anim->BindEvent("Flap", [&flaps] { ++flaps; });
    anim->Play("once");
    Step(ctx, 1);
    EXPECT_EQ(ends, 1);
    anim->Play("once");  // a finished clip plays again from its start
    Step(ctx, 1);
    EXPECT_EQ(ends, 2);
    anim->Play("loop");
    // Five frames of 0.3 s step over the marker without landing on it. It is passed at 0.25, 0.75
    // and 1.25 s, so it fires three times.
    Step(ctx, 1.5f, 0.3f);
    EXPECT_EQ(flaps, 3);
}

}  // namespace
