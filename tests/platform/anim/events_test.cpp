// Clip markers and state listeners: when they run, how often, in which order, and that a destroyed owner's
// callback never runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_test_util.h"

namespace {

using namespace eng;
using namespace eng::test;

class EventsTest : public AnimatorFixture {
protected:
    // Counts the calls of each marker function into `fired`.
    void Count(std::initializer_list<const char*> functions) {
        // The lambda captures the pointer f by value and not the text, so names passed here must
        // outlive the bindings. The string literals used by the tests do.
        for (const char* f : functions) animator->BindEvent(f, [this, f] { fired.push_back(f); });
    }
    int Times(const std::string& f) const {
        return static_cast<int>(std::count(fired.begin(), fired.end(), f));
    }

    // Calls are kept in the order they happen, so tests can compare the sequence as well as the
    // counts.
    std::vector<std::string> fired;
};

TEST_F(EventsTest, MarkersFireOncePerPassInOrderAlsoWhenAFrameStepsOverThem) {
    // With 0.3 s frames no frame lands on 0.5 or 1: Mid is passed between 0.3 and 0.6, End between
    // 0.9 and 1.2. Both must still fire, and only once.
    for (float dt : {kDt, 0.3f}) {
        SCOPED_TRACE(dt);
        // The context is local to the round, so the second frame length starts with a fresh model
        // and not with the one already played.
        Context local;
        local.log().SetEcho(false);
        GameObject* m = MakeModel();
        auto clip = Ramp("Once", 1);
        clip->AddEvent(0, "Start").AddEvent(0.5f, "Mid").AddEvent(1, "End");
        auto ctrl = std::make_shared<AnimatorController>();
        ctrl->AddState("Once", clip);
        auto* a = m->AddComponent<Animator>();
        a->controller = ctrl;
        std::vector<std::string> seen;
        for (const char* f : {"Start", "Mid", "End"}) a->BindEvent(f, [&seen, f] { seen.push_back(f); });
        Step(local, 3, dt);
        EXPECT_EQ(seen, (std::vector<std::string>{"Start", "Mid", "End"}));
    }
}

TEST_F(EventsTest, ALoopingClipFiresItsMarkersOnEveryLoop) {
    auto clip = Ramp("Loop", 1, true);
    clip->AddEvent(0, "Top").AddEvent(0.25f, "Step");
    controller->AddState("Loop", clip);
    Attach();
    Count({"Top", "Step"});
    // The extra 0.125 s takes the run past the loop start at 3 s but not as far as the marker at
    // 3.25 s, so the two counts differ by one.
    Step(ctx, 3.125f);
    EXPECT_EQ(Times("Top"), 4);   // at 0, 1, 2 and 3 s
    EXPECT_EQ(Times("Step"), 3);  // at 0.25, 1.25 and 2.25 s
    fired.clear();
    // The run goes on from 3.125 s to 6.125 s and passes the marker at 3.25, 4.25 and 5.25 s. The
    // counts were cleared above, so the earlier calls do not add to the three expected.
    Step(ctx, 3, 0.3f);  // frames longer than a quarter loop skip over the marker times
    EXPECT_EQ(Times("Step"), 3);
}

TEST_F(EventsTest, HandlersGetTheMarkerWithItsParameters) {
    auto clip = Hold("S", 0);
    AnimationEvent e;
    e.time = 0.5f, e.function = "Say", e.stringParameter = "hi", e.intParameter = 3, e.floatParameter = 1.5f;
    clip->AddEvent(e);
    controller->AddState("S", clip);
    Attach();
    AnimationEvent got;
    // The handler copies the event, so its fields can be checked after the frame that delivered
    // it.
    animator->BindEvent("Say", [&got](const AnimationEvent& ev) { got = ev; });
    Step(ctx, 0.75f);
    EXPECT_EQ(got.stringParameter, "hi");
    EXPECT_EQ(got.intParameter, 3);
    EXPECT_EQ(got.floatParameter, 1.5f);
}

TEST_F(EventsTest, ABlendTreeFiresTheMarkersOfItsHeavierChildOnly) {
    controller->AddFloat("Blend", 0.25f);
    auto a = Hold("a", 0), b = Hold("b", 1);
    a->AddEvent(0.5f, "A");
    b->AddEvent(0.5f, "B");
    // With thresholds 0 and 1, a Blend of 0.25 weighs a at 0.75 and b at 0.25, so only A may fire.
    // At 0.75 the weights swap and only B may fire.
    controller->AddBlendTree("Tree", "Blend", {{a, 0}, {b, 1}});
    Attach();
    Count({"A", "B"});
    Step(ctx, 1);
    animator->SetFloat("Blend", 0.75f);
    Step(ctx, 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventsTest, AFadingOutStateStillFiresItsMarkersUntilItIsGone) {
    auto hit = Ramp("Hit", 1);
    hit->AddEvent(0.9f, "Late");
    controller->AddState("Hit", hit);
    controller->AddState("Run", Hold("Run", 0));
    Attach();
    Count({"Late"});
    Step(ctx, 0.75f);
    // The fade runs from 0.75 to 1 s, so the marker at 0.9 s comes up while Hit is already on its
    // way out.
    animator->CrossFade("Run", 0.25f);
    Step(ctx, 1);
    EXPECT_EQ(Times("Late"), 1);
}

TEST_F(EventsTest, AHandlerOfADestroyedOwnerNeverRunsAndAnUnhandledMarkerIsReportedOnce) {
    auto clip = Hold("S", 0, 0.5f);
    clip->AddEvent(0.25f, "Tick").AddEvent(0.3f, "Unbound");
    controller->AddState("S", clip);
    Attach();
    GameObject* listener = GameObject::Create("Listener");
    int owned = 0, own = 0;
    // This binding is tied to the listener object and ends with it. The next one has no owner and
    // ends only through the id that BindEvent returns.
    animator->BindEvent(listener, "Tick", [&owned] { ++owned; });
    int id = animator->BindEvent("Tick", [&own] { ++own; });
    Step(ctx, 0.5f);
    EXPECT_EQ(owned, 1);
    Destroy(listener);
    // Tick comes round again after the listener is gone: the owned count stays at 1 while the free
    // binding goes on to 2.
    Step(ctx, 0.5f);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(own, 2);
    animator->UnbindEvent(id);
    Step(ctx, 0.5f);
    EXPECT_EQ(own, 2);
    int reports = 0;
    // The comparison adds 1 for each log line that names the marker. The clip has passed it in
    // three runs by now, yet one line is expected.
    for (auto& line : ctx.log().lines()) reports += line.text.find("Unbound") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(EventsTest, WhatADestroyedOwnersHandlersHoldIsReleasedAtItsDeath) {
    controller->AddState("S", Hold("S", 0));
    Attach();
    GameObject* owner = GameObject::Create("Owner");
    auto held = std::make_shared<int>(0);
    animator->BindEvent(owner, "Tick", [held] {});
    animator->AddStateEnterListener(owner, [held](const AnimatorStateInfo&) {});
    // One reference is the local variable and each of the two callbacks holds a copy. No frame
    // runs between here and the last check, so the drop to 1 has to come from Destroy itself.
    EXPECT_EQ(held.use_count(), 3);
    Destroy(owner);
    EXPECT_EQ(held.use_count(), 1) << "cancelled with the owner, not at the next call";
}

TEST_F(EventsTest, StatesAreEnteredWhenTheyStartAndLeftWhenTheyStopShowing) {
    controller->AddState("A", Hold("A", 0));
    controller->AddState("B", Hold("B", 1));
    Attach();
    std::vector<std::string> log;
    // A null owner ties the listener to no object.
    animator->AddStateEnterListener(nullptr,
                                    [&log](const AnimatorStateInfo& s) { log.push_back("+" + s.name); });
    // A listener may take the state's name alone.
    animator->AddStateExitListener(nullptr, [&log](const std::string& name) { log.push_back("-" + name); });
    ctx.engine().Tick(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"+A"}));
    animator->CrossFade("B", 0.25f);
    ctx.engine().Tick(kDt);
    EXPECT_EQ(log.back(), "+B") << "entered in the frame of the call";
    // The frame above already took kDt off the fade, so another 0.25 s is enough to finish it and
    // bring A's exit.
    Step(ctx, 0.25f);
    EXPECT_EQ(log.back(), "-A") << "left when the fade out of it ends";
    // Play switches without a fade, so both calls come in one frame: the exit of B first, then the
    // enter of A.
    animator->Play("A");
    ctx.engine().Tick(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"+A", "+B", "-A", "-B", "+A"}));
}

TEST_F(EventsTest, EveryEnterIsMatchedByOneExitThroughInterruptionsAndRestarts) {
    controller->AddState("A", Hold("A", 0));
    controller->AddState("B", Hold("B", 1));
    controller->AddState("C", Hold("C", 2));
    Attach();
    // Each count is enters minus exits. At the end only the state still showing may stand at 1; a
    // missed exit would leave a higher number and a doubled one a lower number.
    std::map<std::string, int> open;
    animator->AddStateEnterListener(nullptr, [&open](const AnimatorStateInfo& s) { ++open[s.name]; });
    animator->AddStateExitListener(nullptr, [&open](const AnimatorStateInfo& s) { --open[s.name]; });
    ctx.engine().Tick(kDt);
    animator->CrossFade("B", 0.5f);
    Step(ctx, 0.125f);
    animator->CrossFade("C", 0.5f);  // interrupts A -> B
    Step(ctx, 0.125f);
    // C fades into itself and is then restarted with no frame in between, so its enters and exits
    // must still pair up when two changes meet in one frame.
    animator->CrossFade("C", 0.5f, 0, 0);
    animator->Play("C", 0, 0);  // a restart of C
    Step(ctx, 0.125f);
    animator->CrossFade("A", 0.5f);
    // One second outlasts the 0.5 s fade, so C has been left before the counts are read.
    Step(ctx, 1);
    EXPECT_EQ(open["A"], 1);
    EXPECT_EQ(open["B"], 0);
    EXPECT_EQ(open["C"], 0);
}

TEST_F(EventsTest, AListenerMayChangeTheStateAndAListenerOfADestroyedOwnerNeverRuns) {
    controller->AddState("A", Hold("A", 0));
    controller->AddState("B", Hold("B", 1));
    controller->AddState("C", Hold("C", 2));
    Attach();
    GameObject* owner = GameObject::Create("Owner");
    int ownedCalls = 0;
    animator->AddStateEnterListener(owner, [&ownedCalls](const AnimatorStateInfo&) { ++ownedCalls; });
    animator->AddStateEnterListener(nullptr, [this](const AnimatorStateInfo& s) {
        // Play is called while the enter of B is being reported. Entering C calls this listener
        // again, but the name check stops it there.
        if (s.IsName("B")) animator->Play("C");
    });
    ctx.engine().Tick(kDt);
    EXPECT_EQ(ownedCalls, 1);
    Destroy(owner);
    // The owner is gone by now, and this frame enters both B and C, so its count would rise above
    // 1 if its listener were still called.
    animator->Play("B");
    ctx.engine().Tick(kDt);
    EXPECT_EQ(animator->currentStateName(), "C");
    EXPECT_FLOAT_EQ(ArmX(model), 2) << "the pose of the frame follows the listener's change";
    EXPECT_EQ(ownedCalls, 1);
}

}  // namespace
