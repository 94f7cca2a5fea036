// The animator: states, cross-fades that blend joint poses, blend trees, transitions, speed and clocks.
#include <gtest/gtest.h>

#include "anim_test_util.h"

namespace {

using namespace eng;
using namespace eng::test;

// The fixture adds no animator until Attach is called, so a test can fill the controller first and
// adjust the animator before its first frame.
class AnimatorTest : public AnimatorFixture {};

TEST_F(AnimatorTest, TheDefaultStatePlaysFromTheFirstFrame) {
    controller->AddState("A", Hold("A", 0.5f));
    controller->AddState("B", Hold("B", 2));
    Attach();
    EXPECT_EQ(animator->currentStateName(), "A") << "known before the first frame";
    ctx.engine().Tick(kDt);
    EXPECT_FLOAT_EQ(ArmX(model), 0.5f);
    // The animator is already playing A, so the new default only shows once Rebind starts it
    // again.
    controller->SetDefaultState("B");
    animator->Rebind();
    ctx.engine().Tick(kDt);
    EXPECT_EQ(animator->currentStateName(), "B");
    EXPECT_FLOAT_EQ(ArmX(model), 2);
}

TEST_F(AnimatorTest, CrossFadeBlendsTheJointPosesOverTheGivenSeconds) {
    controller->AddState("A", Hold("A", 0));
    controller->AddState("B", Hold("B", 2));
    Attach();
    Step(ctx, 0.25f);
    animator->CrossFade("B", 0.5f);
    // The target counts as the current state from the moment the fade is asked for, not from its
    // end.
    EXPECT_EQ(animator->currentStateName(), "B");
    EXPECT_TRUE(animator->IsInTransition());
    Step(ctx, 0.25f);
    // 0.25 s of a 0.5 s fade gives both poses equal weight: halfway between 0 and 2 is 1.
    EXPECT_NEAR(ArmX(model), 1, 1e-5f);
    EXPECT_TRUE(animator->IsInTransition());
    Step(ctx, 0.25f);
    EXPECT_FLOAT_EQ(ArmX(model), 2);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromThePoseOnScreen) {
    controller->AddState("A", Hold("A", 0));
    controller->AddState("B", Hold("B", 2));
    controller->AddState("C", Hold("C", -2));
    Attach();
    Step(ctx, 0.25f);
    animator->CrossFade("B", 0.5f);
    Step(ctx, 0.25f);
    ASSERT_NEAR(ArmX(model), 1, 1e-5f);
    animator->CrossFade("C", 0.5f);
    ctx.engine().Tick(kDt);
    // The new fade runs from the blended pose at 1 to -2, a distance of 3. One frame of 1/64 s is
    // 0.03125 of the 0.5 s fade, so the arm moves by 0.09375 to 0.90625. Starting from either A or
    // B alone would show as a jump.
    EXPECT_NEAR(ArmX(model), 1 - 3 * kDt / 0.5f, 1e-4f) << "no jump at the interruption";
    Step(ctx, 0.5f);
    EXPECT_FLOAT_EQ(ArmX(model), -2);
}

TEST_F(AnimatorTest, AFadeAlreadyHeadingToTheStateGoesOnAndPlayEndsIt) {
    controller->AddState("A", Hold("A", 0));
    controller->AddState("B", Hold("B", 2));
    Attach();
    Step(ctx, 0.25f);
    animator->CrossFade("B", 0.5f);
    Step(ctx, 0.25f);
    // The repeated request must not restart the fade: a restart would leave the arm short of 2
    // after the next 0.25 s.
    animator->CrossFade("B", 0.5f);  // asked again, as a game does each time it wants the state
    Step(ctx, 0.25f);
    EXPECT_FLOAT_EQ(ArmX(model), 2);
    animator->CrossFade("A", 0.5f);
    Step(ctx, 0.125f);
    animator->Play("A");  // the state shown alone at once, its time kept
    ctx.engine().Tick(kDt);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(ArmX(model), 0);
}

TEST_F(AnimatorTest, PlayWithATimeJumpsThereAndPlayOfTheCurrentStateKeepsItsTime) {
    controller->AddState("R", Ramp("R", 2));
    Attach();
    Step(ctx, 0.5f);
    animator->Play("R");
    ctx.engine().Tick(kDt);
    // Play on the state already running does not rewind it, so the arm is simply one frame further
    // on, at 0.515625.
    EXPECT_NEAR(ArmX(model), 0.5f + kDt, 1e-5f);
    // The time is normalized: 0.5 of the 2 s clip is 1 s, and the next frame takes the arm to
    // 1.015625.
    animator->Play("R", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    ctx.engine().Tick(kDt);
    EXPECT_NEAR(ArmX(model), 1 + kDt, 1e-5f);
}

TEST_F(AnimatorTest, ABlendTreeWeighsItsTwoNeighbouringChildrenByTheParameter) {
    controller->AddFloat("Blend");
    // The children are listed out of order on purpose of the check: neighbours are found by
    // threshold, not by position in the list.
    controller->AddBlendTree("Tree", "Blend", {{Hold("c5", 5), 3}, {Hold("c0", 0), 0}, {Hold("c1", 1), 1}});
    Attach();
    struct Case {
        float blend, x;
    };
    // A value of 2 lies midway between the thresholds 1 and 3, so the arm is at (1 + 5) / 2 = 3.
    // Values beyond the ends, -1 and 9, hold the first and last child.
    for (Case c :
         {Case{-1, 0}, Case{0, 0}, Case{0.5f, 0.5f}, Case{1, 1}, Case{2, 3}, Case{3, 5}, Case{9, 5}}) {
        animator->SetFloat("Blend", c.blend);
        ctx.engine().Tick(kDt);
        EXPECT_NEAR(ArmX(model), c.x, 1e-5f) << "Blend " << c.blend;
    }
}

TEST_F(AnimatorTest, BlendTreeChildrenOfDifferentLengthsStayInStep) {
    controller->AddFloat("Blend", 0.5f);
    controller->AddBlendTree("Tree", "Blend", {{Ramp("short", 1, true), 0}, {Ramp("long", 2, true), 1}});
    Attach();
    // One pass lasts 1.5 s at this weight; half-way the short child is at 0.5 s and the long one at 1 s.
    Step(ctx, 0.75f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
    // The arm averages the two ramps at their own times: (0.5 + 1) / 2 = 0.75.
    EXPECT_NEAR(ArmX(model), 0.75f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedsAndClocksScaleThePlayhead) {
    struct Case {
        const char* what;
        float animatorSpeed, stateSpeed, timeScale;
        bool unscaled;
        float x;  // after 0.25 s of real time on a 1 s ramp
    };
    // The expected x is 0.25 s times the animator speed, the state speed and the time scale; an
    // unscaled animator leaves out the time scale and so moves while the game is paused.
    for (Case c : {Case{"normal", 1, 1, 1, false, 0.25f}, Case{"animator x2", 2, 1, 1, false, 0.5f},
                   Case{"frozen", 0, 1, 1, false, 0}, Case{"state x0.5", 1, 0.5f, 1, false, 0.125f},
                   Case{"game paused", 1, 1, 0, false, 0}, Case{"slow motion", 1, 1, 0.5f, false, 0.125f},
                   Case{"unscaled while paused", 1, 1, 0, true, 0.25f}}) {
        SCOPED_TRACE(c.what);
        // Each case gets a context of its own, so one case's time scale cannot carry over into the
        // next.
        Context local;
        local.log().SetEcho(false);
        GameObject* m = MakeModel();
        auto ctrl = std::make_shared<AnimatorController>();
        ctrl->AddState("R", Ramp("R")).speed = c.stateSpeed;
        auto* a = m->AddComponent<Animator>();
        a->controller = ctrl;
        a->speed = c.animatorSpeed;
        a->unscaledTime = c.unscaled;
        local.time().SetTimeScale(c.timeScale);
        Step(local, 0.25f);
        EXPECT_NEAR(ArmX(m), c.x, 1e-5f);
    }
}

TEST_F(AnimatorTest, AStateSpeedParameterMultipliesTheStateSpeed) {
    controller->AddFloat("Rate", 0.5f);
    auto& s = controller->AddState("R", Ramp("R"));
    // State speed 2 times the parameter's 0.5 gives normal speed, so 0.25 s moves the arm to 0.25.
    // Setting the parameter to 0 then freezes the state there.
    s.speed = 2, s.speedParameter = "Rate";
    Attach();
    Step(ctx, 0.25f);
    EXPECT_NEAR(ArmX(model), 0.25f, 1e-5f);
    animator->SetFloat("Rate", 0);
    Step(ctx, 0.25f);
    EXPECT_NEAR(ArmX(model), 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, AnInactiveModelIsNotAnimatedAndGoesOnWhereItStopped) {
    controller->AddState("R", Ramp("R", 2));
    Attach();
    Step(ctx, 0.25f);
    // The 0.5 s spent inactive do not count: 0.25 s before and 0.25 s after put the 2 s ramp at
    // 0.5.
    model->SetActive(false);
    Step(ctx, 0.5f);
    model->SetActive(true);
    Step(ctx, 0.25f);
    EXPECT_NEAR(ArmX(model), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, AChangedControllerStartsFromTheModelsRestPose) {
    auto arm = std::make_shared<AnimationClip>("arm", 1, true);
    arm->PositionKey("Arm", 0, {3, 1, 0});
    controller->AddState("Arm", arm);
    Attach();
    Step(ctx, 0.125f);
    ASSERT_FLOAT_EQ(ArmX(model), 3);
    // The new controller animates only the hand: the arm goes back to where the model put it.
    auto hand = std::make_shared<AnimationClip>("hand", 1, true);
    hand->PositionKey("Arm/Hand", 0, {0, 0.5f, 0});
    auto other = std::make_shared<AnimatorController>("Other");
    other->AddState("Hand", hand);
    // Assigning the field is enough; the animator takes up the new controller on the next tick,
    // with no Rebind.
    animator->controller = other;
    ctx.engine().Tick(kDt);
    EXPECT_FLOAT_EQ(ArmX(model), 0);
    EXPECT_FLOAT_EQ(model->transform()->Find("Arm/Hand")->localPosition().y, 0.5f);
    EXPECT_EQ(animator->currentStateName(), "Hand");
}

TEST_F(AnimatorTest, WithoutRootMotionTheObjectItselfIsLeftToTheGame) {
    auto clip = std::make_shared<AnimationClip>("root", 1, true);
    // The empty path names the animated object itself, so this key tries to move the root to z =
    // 5. It is ignored while root motion is off and applied on the first tick after it is turned
    // on.
    clip->PositionKey("", 0, {0, 0, 5}).PositionKey("Arm", 0, {1, 1, 0});
    controller->AddState("S", clip);
    Attach();
    animator->applyRootMotion = false;
    model->transform()->SetLocalPosition({7, 0, 0});
    Step(ctx, 0.125f);
    EXPECT_EQ(model->transform()->localPosition(), Vector3(7, 0, 0));
    EXPECT_FLOAT_EQ(ArmX(model), 1);
    animator->applyRootMotion = true;
    ctx.engine().Tick(kDt);
    EXPECT_EQ(model->transform()->localPosition(), Vector3(0, 0, 5));
}

TEST_F(AnimatorTest, MissingJointsStatesAndParametersAreReportedOnceAndChangeNothing) {
    auto clip = std::make_shared<AnimationClip>("c", 1, true);
    // MakeModel builds no Tail, so one key has nothing to move while the other still has to work.
    clip->PositionKey("Tail", 0, {1, 1, 1}).PositionKey("Arm", 0, {2, 1, 0});
    controller->AddState("S", clip);
    Attach();
    Step(ctx, 0.125f);
    EXPECT_FLOAT_EQ(ArmX(model), 2) << "the joints that exist are animated";
    EXPECT_TRUE(ctx.log().Contains("no joint at Tail"));
    animator->Play("Nope");
    EXPECT_EQ(animator->currentStateName(), "S");
    EXPECT_TRUE(ctx.log().Contains("no state Nope"));
    // The line count is taken before the three calls: three uses of the same unknown parameter may
    // add only one line.
    size_t before = ctx.log().lines().size();
    for (int i = 0; i < 3; ++i) animator->SetFloat("Missing", 1);
    EXPECT_EQ(ctx.log().lines().size(), before + 1);
    EXPECT_EQ(animator->GetFloat("Missing"), 0);
    EXPECT_FALSE(animator->HasParameter("Missing"));
}

TEST_F(AnimatorTest, AnAnimatorWithoutAControllerDoesNothing) {
    // Attach is not used here because it would assign the fixture's controller.
    auto* a = model->AddComponent<Animator>();
    a->SetFloat("x", 1);
    a->Play("S");
    Step(ctx, 0.125f);
    EXPECT_EQ(a->currentStateName(), "");
    EXPECT_FLOAT_EQ(ArmX(model), 0);
}

// The game sets parameters in Update; the pose of that frame shows them by LateUpdate.
class BlendDriver : public Component {
public:
    Animator* animator = nullptr;
    // -1 lies outside the 0 to 4 the tree can give, so a LateUpdate that never ran cannot pass for
    // a result.
    float seenInLateUpdate = -1;

protected:
    // The pointer is used unchecked, so the test has to set it before the first tick.
    void Update() override { animator->SetFloat("Blend", 1); }
    void LateUpdate() override { seenInLateUpdate = ArmX(gameObject()); }
};

TEST_F(AnimatorTest, ParametersSetInUpdateArePosedBeforeLateUpdateOfTheSameFrame) {
    controller->AddFloat("Blend");
    controller->AddBlendTree("Tree", "Blend", {{Hold("a", 0), 0}, {Hold("b", 4), 1}});
    // The driver is added before the animator, and the pose must still be ready when the driver's
    // LateUpdate reads it.
    auto* driver = model->AddComponent<BlendDriver>();
    Attach();
    driver->animator = animator;
    ctx.engine().Tick(kDt);  // the driver starts
    ctx.engine().Tick(kDt);
    EXPECT_FLOAT_EQ(driver->seenInLateUpdate, 4);
}

TEST_F(AnimatorTest, ControllersByPathAreBuiltOnceAndSharedAndAnUnknownPathIsReported) {
    auto& registry = ctx.Service<AnimatorControllerRegistry>();
    int built = 0;
    registry.Register("AnimatorController/Test", [&built] {
        ++built;
        return std::make_shared<AnimatorController>("Test");
    });
    auto a = registry.Load("AnimatorController/Test"), b = registry.Load("AnimatorController/Test");
    // Both loads give the same object and the factory ran once, so whatever one user changes in a
    // loaded controller is seen by the others.
    EXPECT_EQ(a, b);
    EXPECT_EQ(built, 1);
    // Registering a path again also replaces what was already loaded from it; a and b still hold
    // the old controller through their shared pointers.
    registry.Register("AnimatorController/Test",
                      [] { return std::make_shared<AnimatorController>("Other"); });
    EXPECT_EQ(registry.Load("AnimatorController/Test")->name, "Other");
    EXPECT_EQ(registry.Load("AnimatorController/None"), nullptr);
    EXPECT_TRUE(ctx.log().Contains("No animator controller at AnimatorController/None"));
}

}  // namespace
