// Transitions of a controller: trigger, bool and float conditions, exit times, the any-state list.
#include <gtest/gtest.h>

#include "anim_test_util.h"

namespace {

using namespace eng;
using namespace eng::test;

class TransitionTest : public AnimatorFixture {};

TEST_F(TransitionTest, ATriggerIsTakenOnceAndConsumedByTheTransition) {
    controller->AddTrigger("Go");
    // A and B lead to each other on the same trigger. If taking the transition did not use it up,
    // the next frame would switch straight back to A.
    controller->AddState("A", Hold("A", 0)).AddTransition("B").OnTrigger("Go").Duration(0);
    controller->AddState("B", Hold("B", 1)).AddTransition("A").OnTrigger("Go").Duration(0);
    Attach();
    Step(ctx, 0.25f);
    EXPECT_EQ(animator->currentStateName(), "A");
    animator->SetTrigger("Go");
    // The trigger stays set until a frame evaluates the transitions, and GetBool reads it in the
    // meantime.
    EXPECT_TRUE(animator->GetBool("Go"));
    ctx.engine().Tick(kDt);
    EXPECT_EQ(animator->currentStateName(), "B");
    EXPECT_FLOAT_EQ(ArmX(model), 1);
    EXPECT_FALSE(animator->GetBool("Go")) << "consumed";
    Step(ctx, 0.25f);
    EXPECT_EQ(animator->currentStateName(), "B") << "one trigger, one transition";
    animator->SetTrigger("Go");
    // Resetting the trigger before a frame runs withdraws it, so B stays.
    animator->ResetTrigger("Go");
    Step(ctx, 0.25f);
    EXPECT_EQ(animator->currentStateName(), "B");
}

TEST_F(TransitionTest, FloatAndBoolConditionsAllHaveToHold) {
    controller->AddFloat("Speed");
    controller->AddBool("Grounded", true);
    controller->AddState("Idle", Hold("i", 0))
        .AddTransition("Run")
        .When("Speed", AnimatorConditionMode::Greater, 0.5f)
        .When("Grounded", AnimatorConditionMode::If)
        .Duration(0);
    controller->AddState("Run", Hold("r", 1))
        .AddTransition("Idle")
        .When("Speed", AnimatorConditionMode::Less, 0.5f)
        .Duration(0);
    Attach();
    struct Case {
        float speed;
        bool grounded;
        const char* state;
    };
    // The cases run in turn on one animator, so each starts in the state the last one left. At 0.5
    // Run stays because Less is strict, and 0.4 leads back to Idle even when not grounded, since
    // that transition looks at Speed alone.
    for (Case c : {Case{0.2f, true, "Idle"}, Case{0.8f, false, "Idle"}, Case{0.8f, true, "Run"},
                   Case{0.5f, true, "Run"}, Case{0.4f, false, "Idle"}}) {
        animator->SetFloat("Speed", c.speed);
        animator->SetBool("Grounded", c.grounded);
        ctx.engine().Tick(kDt);
        EXPECT_EQ(animator->currentStateName(), c.state) << c.speed << " " << c.grounded;
    }
}

TEST_F(TransitionTest, AnExitTimeWaitsForThatPointOfTheState) {
    controller->AddState("Hit", Ramp("Hit", 1)).AddTransition("Run").ExitTime(0.75f).Duration(0.25f);
    controller->AddState("Run", Hold("Run", 5));
    Attach();
    // The exit time is a fraction of the state: 0.75 of a 1 s clip is 0.75 s. Stopping one frame
    // short shows that the transition does not leave early.
    Step(ctx, 0.75f - kDt);
    EXPECT_EQ(animator->currentStateName(), "Hit");
    ctx.engine().Tick(kDt);
    // The target counts as the current state from the first frame of the fade, not from its end.
    EXPECT_EQ(animator->currentStateName(), "Run");
    EXPECT_TRUE(animator->IsInTransition());
    Step(ctx, 0.25f);
    // After the 0.25 s fade nothing of Hit may remain in the pose, so the arm is exactly at Run's
    // value.
    EXPECT_FLOAT_EQ(ArmX(model), 5);
}

TEST_F(TransitionTest, ATransitionWithoutConditionsLeavesAtTheEndOfItsState) {
    // Neither a condition nor an exit time is set, so the end of the clip at 0.5 s is what
    // triggers the move.
    controller->AddState("Once", Ramp("Once", 0.5f)).AddTransition("Next").Duration(0);
    controller->AddState("Next", Hold("Next", 9));
    Attach();
    Step(ctx, 0.5f - kDt);
    EXPECT_EQ(animator->currentStateName(), "Once");
    ctx.engine().Tick(kDt);
    EXPECT_EQ(animator->currentStateName(), "Next");
}

TEST_F(TransitionTest, OnALoopingStateAnExitTimeBelowOneComesRoundEachLoop) {
    controller->AddTrigger("Stop");
    controller->AddState("Loop", Ramp("Loop", 1, true))
        .AddTransition("End")
        .OnTrigger("Stop")
        .ExitTime(0.5f)
        .Duration(0);
    controller->AddState("End", Hold("End", 9));
    Attach();
    Step(ctx, 0.625f);
    animator->SetTrigger("Stop");  // just after the point of this loop: waits for the next one
    // This reaches 1.375 s. The trigger has been waiting since 0.625 s, but the next exit point is
    // only at 1.5 s.
    Step(ctx, 0.75f);
    EXPECT_EQ(animator->currentStateName(), "Loop");
    // This goes to 1.5 s and one frame beyond, which passes the exit point with the trigger still
    // set.
    Step(ctx, 0.125f + kDt);
    EXPECT_EQ(animator->currentStateName(), "End");
}

TEST_F(TransitionTest, AnyStateTransitionsComeFirstAndDoNotRestartTheirOwnState) {
    controller->AddTrigger("Hit");
    controller->AddTrigger("Next");
    controller->AddState("A", Hold("A", 0)).AddTransition("B").OnTrigger("Next").Duration(0);
    controller->AddState("B", Hold("B", 1));
    controller->AddState("Hurt", Ramp("Hurt", 2));
    controller->AddAnyStateTransition("Hurt").OnTrigger("Hit").Duration(0);
    Attach();
    ctx.engine().Tick(kDt);
    animator->SetTrigger("Hit");
    // Both triggers are set for the same frame, so the order of evaluation decides. The any-state
    // transition wins, and Next stays unconsumed.
    animator->SetTrigger("Next");
    ctx.engine().Tick(kDt);
    EXPECT_EQ(animator->currentStateName(), "Hurt");
    EXPECT_TRUE(animator->GetBool("Next")) << "the state's own transition was not taken";
    Step(ctx, 0.5f);
    animator->SetTrigger("Hit");
    Step(ctx, 0.25f);
    // Hurt has played 0.5 s and then 0.25 s at one unit per second, which gives 0.75. A restart at
    // the second Hit would give about 0.25.
    EXPECT_NEAR(ArmX(model), 0.75f, 1e-4f) << "not restarted";
}

TEST_F(TransitionTest, ATransitionToAnUnknownStateIsReportedAndIgnored) {
    // With no condition the transition comes due by itself as A plays, so the test needs no
    // trigger to reach the unknown target.
    controller->AddState("A", Hold("A", 0)).AddTransition("Nowhere");
    Attach();
    Step(ctx, 2);
    EXPECT_EQ(animator->currentStateName(), "A");
    EXPECT_TRUE(ctx.log().Contains("unknown state Nowhere"));
}

}  // namespace
