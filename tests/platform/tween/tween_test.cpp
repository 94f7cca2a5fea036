/*
 * Checks the tween engine's behaviour through its public handles: timing, start values, loops,
 * control calls, targets, value types and dead handles. A test builds a Context, creates tweens on
 * local variables, advances frames with Tick or Step, and compares the locals, callback counts and
 * live tween count with worked-out numbers. The Context must exist before the first tween, because
 * Owner() asks the current context for its root. Getters, setters and callbacks capture locals by
 * reference, so those locals must outlive the frames that run them. Frame times are binary
 * fractions, so sums of frames land exactly on delays and ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "tween_test_util.h"

using namespace eng;
using eng::test::kDt;
using eng::test::Linear;
using eng::test::Owner;
using eng::test::Step;

// At 10 units a second, a 0.125 s frame adds 1.25. At time scale 0.5 the scaled tween gets only
// 0.0625 s and adds 0.625, reaching 1.875, while the unscaled one goes on to 2.5. At scale 0 only
// the unscaled one moves.
TEST(Timing, StartsOnTheNextTweenUpdateAndFollowsItsClock) {
    Context ctx;
    float scaled = 0, unscaled = 0;
    Linear(scaled, 10, 1);
    Linear(unscaled, 10, 1).SetUpdate(true);
    EXPECT_EQ(scaled, 0);  // creating a tween moves nothing
    ctx.engine().Tick(0.125f);
    EXPECT_FLOAT_EQ(scaled, 1.25f);
    ctx.time().SetTimeScale(0.5f);
    ctx.engine().Tick(0.125f);
    EXPECT_FLOAT_EQ(scaled, 1.875f);
    EXPECT_FLOAT_EQ(unscaled, 2.5f);
    ctx.time().SetTimeScale(0);
    ctx.engine().Tick(0.125f);
    EXPECT_FLOAT_EQ(scaled, 1.875f);
    EXPECT_FLOAT_EQ(unscaled, 3.75f);
}

TEST(Timing, TweensAndCallsCreatedDuringTheTweenUpdateStartOnTheNextOne) {
    Context ctx;
    float first = 0, second = 0;
    bool fired = false, firedOutside = false;
    Tweens::DelayedCall(Owner(), 0, [&] { firedOutside = true; });
    EXPECT_FALSE(firedOutside);  // never inside the call that creates it
    // The completion runs inside the tween update, so what it creates must sit out that same
    // update, even a call with zero delay.
    Linear(first, 1, 0.25f).OnComplete([&] {
        Linear(second, 1, 1);
        Tweens::DelayedCall(Owner(), 0, [&] { fired = true; });
    });
    // Sixteen frames of 1/64 s end exactly on the first tween's duration, so its completion falls
    // in the last of them and no later frame has yet moved the second tween.
    Step(ctx, 0.25f);
    EXPECT_TRUE(firedOutside);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(fired);
    ctx.engine().Tick(0.125f);
    EXPECT_FLOAT_EQ(second, 0.125f);
    EXPECT_TRUE(fired);
}

TEST(Timing, DelayedCallFiresOnceOnItsClock) {
    Context ctx;
    int scaled = 0, unscaled = 0;
    Tweens::DelayedCall(Owner(), 0.5f, [&] { ++scaled; });
    // The trailing true puts this call on the unscaled clock, the counterpart of SetUpdate(true)
    // on a tween.
    Tweens::DelayedCall(
        Owner(), 0.5f, [&] { ++unscaled; }, true);
    ctx.time().SetTimeScale(0.5f);
    // 31 frames leave the unscaled call one frame short of 0.5 s. The 32nd fires it, when the
    // scaled clock has only reached 0.25 s, so the scaled call needs 32 more frames at half speed.
    Step(ctx, 0.5f - kDt);
    EXPECT_EQ(scaled + unscaled, 0);
    ctx.engine().Tick(kDt);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    Step(ctx, 0.5f);
    EXPECT_EQ(scaled, 1);
    Step(ctx, 1);
    EXPECT_EQ(scaled + unscaled, 2);
    EXPECT_EQ(Tweens::TotalCount(), 0);
}

TEST(StartValues, AreReadWhenTheDelayEndsNotAtCreation) {
    Context ctx;
    float v = 0;
    int starts = 0;
    Linear(v, 10, 1).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(ctx, 0.25f);
    v = 5;  // changed during the delay: the tween must start from here
    // The delay ends exactly on this step's last frame: the tween starts and captures 5, but no
    // time is left over to move it. Half a second later it is midway from 5 to 10, at 7.5.
    Step(ctx, 0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(v, 5);
    Step(ctx, 0.5f);
    EXPECT_FLOAT_EQ(v, 7.5f);
    Step(ctx, 0.5f);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(starts, 1);
}

TEST(StartValues, FromRelativeAndTheDefaultEase) {
    // With a starting value of 2 and an argument of 10, relative turns the end into 2 + 10 = 12,
    // and From() swaps the two ends, so the tween runs back to 2.
    struct Case {
        bool relative, from;
        float atFrom;  // the value right after From() (or untouched)
        float start, end;
    };
    const Case cases[] = {
        {false, false, 2, 2, 10},
        {true, false, 2, 2, 12},
        {false, true, 10, 10, 2},
        {true, true, 12, 12, 2},
    };
    for (const Case& c : cases) {
        Context ctx;
        float v = 2;
        auto h = Tweens::To(
            Owner(), [&v] { return v; }, [&v](float x) { v = x; }, 10, 1);  // default ease: OutQuad
        // Relative has to be set before From(), because From() writes the new start value at once:
        // 12 with the flag, 10 without it.
        if (c.relative) h.SetRelative();
        if (c.from) h.From();
        EXPECT_FLOAT_EQ(v, c.atFrom) << c.relative << c.from;
        Step(ctx, 0.5f);
        // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way. The plain case reads 2 + 8 *
        // 0.75 = 8, and the plain From case 10 - 8 * 0.75 = 4.
        EXPECT_FLOAT_EQ(v, c.start + (c.end - c.start) * 0.75f) << c.relative << c.from;
        Step(ctx, 0.5f);
        EXPECT_EQ(v, c.end) << c.relative << c.from;
    }
}

TEST(Loops, RestartYoyoIncrementalAndEndlessWithADelayOnce) {
    // The expected counts cover the whole run of samples. A finite tween counts its last loop as a
    // step too, so three loops give three steps and one completion.
    struct Case {
        LoopType type;
        int loops;
        std::vector<std::pair<float, float>> samples;  // (seconds after the delay, value)
        int steps;
        bool completes;
    };
    // At 1.25 s the second loop is a quarter done: Restart reads 2.5 again, Yoyo is on its way
    // back at 7.5, and Incremental builds on the first loop's end, 10 + 2.5 = 12.5. The endless
    // Yoyo has finished 10 loops at 10.25 s, so it runs forward, and 11 at 11.25 s, so it runs
    // back. Samples past the end check that the final value holds.
    const Case cases[] = {
        {LoopType::Restart, 3, {{0.25f, 2.5f}, {1.25f, 2.5f}, {2.5f, 5}, {3, 10}, {4, 10}}, 3, true},
        {LoopType::Yoyo, 2, {{0.25f, 2.5f}, {1, 10}, {1.25f, 7.5f}, {2, 0}, {3, 0}}, 2, true},
        {LoopType::Incremental, 3, {{0.5f, 5}, {1.25f, 12.5f}, {2.5f, 25}, {3, 30}, {4, 30}}, 3, true},
        {LoopType::Yoyo, -1, {{10.25f, 2.5f}, {11.25f, 7.5f}}, 11, false},
    };
    for (const Case& c : cases) {
        Context ctx;
        float v = 0;
        int steps = 0, completes = 0, starts = 0;
        auto h = Linear(v, 10, 1)
                     .SetDelay(0.5f)
                     .SetLoops(c.loops, c.type)
                     .OnStart([&] { ++starts; })
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; });
        // Uses up the delay once, before the samples are timed. If the delay came again between
        // loops, the samples after the first loop would be late.
        Step(ctx, 0.5f);
        float at = 0;
        for (auto [time, value] : c.samples) {
            // Sample times count from the end of the delay, so only the difference from the last
            // one is stepped, and a case must list them in ascending order.
            Step(ctx, time - at);
            at = time;
            EXPECT_FLOAT_EQ(v, value) << static_cast<int>(c.type) << " x" << c.loops << " at " << time;
        }
        EXPECT_EQ(steps, c.steps) << static_cast<int>(c.type);
        EXPECT_EQ(completes, c.completes ? 1 : 0);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(h.IsActive(), !c.completes);  // auto-killed at the end
    }
}

TEST(Control, PauseGotoCompleteRestartRewindAndKill) {
    Context ctx;
    float v = 0;
    std::string log;
    auto h = Linear(v, 10, 1)
                 .SetAutoKill(false)
                 .OnStart([&] { log += "S"; })
                 .OnPlay([&] { log += "P"; })
                 .OnPause([&] { log += "p"; })
                 .OnComplete([&] { log += "C"; })
                 .OnKill([&] { log += "K"; });
    Step(ctx, 0.25f);
    EXPECT_FLOAT_EQ(v, 2.5f);
    h.Pause();
    Step(ctx, 0.5f);
    EXPECT_FLOAT_EQ(v, 2.5f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    Step(ctx, 0.25f);
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.5f);
    h.Goto(0.75f);  // a jump pauses unless told to play
    EXPECT_FLOAT_EQ(v, 7.5f);
    EXPECT_FALSE(h.IsPlaying());
    h.Goto(0.125f, true);
    EXPECT_FLOAT_EQ(v, 1.25f);
    EXPECT_TRUE(h.IsPlaying());
    h.Complete();
    EXPECT_EQ(v, 10);
    EXPECT_TRUE(h.IsComplete());
    EXPECT_TRUE(h.IsActive());  // auto-kill is off: it stays, restartable
    // No "P" is logged for this call, which the full log below relies on.
    h.Play();                   // a complete tween does not play on
    EXPECT_FALSE(h.IsPlaying());
    Step(ctx, 0.5f);
    v = 100;
    h.Restart();  // replays from the start values captured at its first start
    EXPECT_EQ(v, 0);
    Step(ctx, 0.5f);
    EXPECT_FLOAT_EQ(v, 5);
    // In order: start and first play, Pause, Play, the pausing Goto, then Complete with its
    // completion and pause, then the play from Restart. The Goto that resumes play adds no "P".
    EXPECT_EQ(log, "SPpPpCpP");  // with auto-kill off, reaching the end also pauses
    h.Rewind();
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(h.IsPlaying());
    Step(ctx, 0.5f);
    EXPECT_EQ(v, 0);
    log.clear();
    h.Kill();
    EXPECT_EQ(log, "K");  // no completion
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(h.IsActive());
    // Calls on a killed handle do nothing: the value stays, no callback is logged, and queries
    // answer false or 0.
    h.Play();
    h.Complete();
    h.Restart();
    Step(ctx, 1);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(log, "K");
    EXPECT_FALSE(h.IsPlaying() || h.IsComplete());
    EXPECT_EQ(h.Duration(), 0);
    EXPECT_EQ(Tweens::TotalCount(), 0);

    float w = 0;
    log.clear();
    auto k = Linear(w, 4, 1).OnComplete([&] { log += "C"; }).OnKill([&] { log += "K"; });
    // One frame starts the tween before it is killed. Kill(true) then jumps to the end value and
    // reports completion before the kill.
    ctx.engine().Tick(kDt);
    k.Kill(true);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(log, "CK");
    auto endless = Linear(w, 8, 1).SetLoops(-1);
    endless.Complete();  // there is no end to jump to
    EXPECT_EQ(w, 4);
    EXPECT_TRUE(endless.IsActive());
    endless.Kill();

    float z = 0;
    auto delayed = Linear(z, 1, 0.5f).SetDelay(0.25f).SetAutoKill(false);
    // Delay and duration add up to 0.75 s, so one second runs past the end, and with auto-kill off
    // the tween is still there to restart.
    Step(ctx, 1);
    EXPECT_EQ(z, 1);
    delayed.Restart();  // the delay comes again
    Step(ctx, 0.25f);
    EXPECT_EQ(z, 0);
    Step(ctx, 0.25f);
    EXPECT_FLOAT_EQ(z, 0.5f);
}

TEST(Control, KillingAndCreatingTweensFromCallbacksIsSafe) {
    Context ctx;
    float a = 0, b = 0, c = 0, d = 0;
    int aUpdates = 0, cKills = 0;
    // The callbacks capture these handles by reference and run only after the assignments below,
    // so they see the filled handles.
    TweenHandle ha, hc;
    ha = Linear(a, 1, 1).OnUpdate([&] {
        // The kill comes in the second update, after its value was written, so a stays at two
        // frames' worth, 2/64.
        if (++aUpdates == 2) ha.Kill();  // itself, mid-callback
    });
    // A kill from within the tween's own OnKill must not call OnKill again, so the count ends at
    // 1.
    hc = Linear(c, 1, 1).OnKill([&] {
        ++cKills;
        hc.Kill();  // again, from its own OnKill
    });
    Linear(b, 1, 0.25f).OnComplete([&] {
        hc.Kill();
        Tweens::KillAll();  // everything, including this tween as it completes
        // Created after KillAll, so it is the one tween that survives. It starts on the next
        // update and reaches 0.5 after the later half second.
        Linear(d, 1, 1);
    });
    Step(ctx, 0.25f);
    EXPECT_EQ(aUpdates, 2);
    EXPECT_FLOAT_EQ(a, 2 * kDt);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(cKills, 1);
    float cAtKill = c;
    Step(ctx, 0.5f);
    EXPECT_EQ(c, cAtKill);
    EXPECT_FLOAT_EQ(d, 0.5f);
    EXPECT_EQ(Tweens::TotalCount(), 1);
}

TEST(Target, ADestroyedTargetKillsItsTweensAtOnceAndSilently) {
    Context ctx;
    auto* go = GameObject::Create("target");
    float v = 0;
    int calls = 0;
    // Three ways of tying work to the object are covered: an explicit SetTarget, the owner of a
    // delayed call, and a shortcut on its transform. Destroying the object must remove them all
    // without running OnKill or OnComplete.
    auto h =
        Linear(v, 1, 1).SetTarget(go).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] {
            ++calls;
        });
    Tweens::DelayedCall(go, 0.5f, [&] { ++calls; });
    Tweens::DOMoveX(go->transform(), 5, 1).OnUpdate([&] { ++calls; });
    ctx.engine().Tick(kDt);
    int before = calls;
    float vBefore = v;
    Destroy(go);
    EXPECT_FALSE(h.IsActive());  // as soon as the reference reads empty
    EXPECT_EQ(Tweens::TotalCount(), 0);
    Step(ctx, 2);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(v, vBefore);
    h.Complete();
    EXPECT_EQ(v, vBefore);
}

TEST(Target, KillByTargetOrIdCountsWhatItKilled) {
    Context ctx;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    float v = 0;
    int completes = 0;
    Linear(v, 1, 1).SetTarget(a).OnComplete([&] { ++completes; });
    Tweens::DOScale(a->transform(), 2, 1);  // shortcuts target the GameObject
    Linear(v, 1, 1).SetTarget(b).SetId("pulse");
    Linear(v, 1, 1).SetId("pulse");
    EXPECT_TRUE(Tweens::IsTweening(a));
    // Counts the explicit tween and the scale shortcut. The true flag completes them first, hence
    // one completion and a scale of 2. The tweens on b and without a target are left for the id.
    EXPECT_EQ(Tweens::Kill(a->transform(), true), 2);  // a transform stands for its object
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(a->transform()->localScale(), Vector3(2));
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 0);
    EXPECT_EQ(Tweens::Kill("pulse"), 2);
    EXPECT_EQ(Tweens::TotalCount(), 0);
}

TEST(Values, EveryTypeInterpolatesAndTheGetterDecidesTheType) {
    Context ctx;
    int i = 0;
    Color col = Color::Black();
    Vector2 v2(0);
    Vector3 v3(0);
    float alpha = 1, fade = 0.7f;
    // The getter returns int, so the tween rounds to whole numbers on its way: 2.5 gives 2 and
    // 3.75 gives 4.
    Tweens::To(
        Owner(), [&] { return i; }, [&](int x) { i = x; }, 5, 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        Owner(), [&] { return col; }, [&](Color x) { col = x; }, Color(1, 0.5f, 0, 0), 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        Owner(), [&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2(2, -2), 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        Owner(), [&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3(4), 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        Owner(), [&] { return alpha; }, [&](float x) { alpha = x; }, 0, 1)
        .SetEase(Ease::Linear);  // int literal
    // The last frame must write the end value itself, not start plus difference, since float
    // rounding makes those differ here.
    Tweens::To(
        Owner(), [&] { return fade; }, [&](float x) { fade = x; }, 0.1f, 1);
    Step(ctx, 0.5f);
    EXPECT_EQ(i, 2);  // 2.5 rounds half to even
    EXPECT_EQ(col, Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(v2, Vector2(1, -1));
    EXPECT_EQ(v3, Vector3(2));
    EXPECT_FLOAT_EQ(alpha, 0.5f);  // still a float tween
    Step(ctx, 0.25f);
    EXPECT_EQ(i, 4);  // 3.75
    Step(ctx, 0.25f);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(col, Color(1, 0.5f, 0, 0));
    EXPECT_EQ(fade, 0.1f);  // exactly, although 0.7f + (0.1f - 0.7f) is not 0.1f
}

TEST(Handles, EmptyAndStaleHandlesAreHarmless) {
    TweenHandle stale;
    SequenceHandle staleSeq;
    {
        // The inner context goes away with this scope while the handles live on, so they refer to
        // tweens of a context that no longer exists.
        Context ctx;
        float v = 0;
        stale = Linear(v, 1, 1);
        staleSeq = Tweens::Sequence(Owner());
        EXPECT_TRUE(stale.IsActive());
    }
    Context ctx;
    for (TweenHandle h : {TweenHandle(), stale, TweenHandle(staleSeq)}) {
        EXPECT_FALSE(h);
        // Settings on a dead handle must be dropped. If a callback were attached and run, FAIL()
        // would end the test with an error.
        h.SetEase(Ease::InBack).SetDelay(1).SetLoops(3).OnComplete([] { FAIL(); });
        h.Play();
        h.Restart();
        h.Goto(0.5f);
        h.Kill(true);
        EXPECT_FALSE(h.IsPlaying());
        EXPECT_EQ(h.Elapsed(), 0);
    }
    staleSeq.Append(TweenHandle()).AppendInterval(1).AppendCallback([] { FAIL(); });
    EXPECT_EQ(Tweens::TotalCount(), 0);
    // A frame with nothing alive would still expose a sequence callback that had been kept by
    // mistake.
    ctx.engine().Tick(kDt);
}

// Work owned by a component and then given another target keeps that component as its creator (a
// tween or sequence made with no creator carries no creator link until then): it dies with either,
// silently, and left alone it plays to its end and goes without a trace (under the sanitizers a link
// left behind would be a use-after-free when the component or the target goes later).
TEST(Target, AComponentsOwnWorkGivenAnotherTargetDiesWithEitherOfThem) {
    enum class Death { Component, NewTarget, None };
    for (bool sequence : {false, true})
        for (Death death : {Death::Component, Death::NewTarget, Death::None}) {
            SCOPED_TRACE(testing::Message()
                         << "sequence " << sequence << " death " << static_cast<int>(death));
            Context ctx;
            auto* holder = GameObject::Create("holder");
            auto* keeper = holder->AddComponent<Component>();
            auto* target = GameObject::Create("target");
            float v = 0;
            int calls = 0;
            TweenHandle h;
            if (sequence) {
                auto seq = Tweens::Sequence(keeper);
                // The inner tween is owned by the root, so only the sequence ties this work to the
                // component. The appended callback comes after it, at 1 s.
                seq.Append(Linear(v, 1, 1)).AppendCallback([&] { ++calls; });
                h = seq;
            } else {
                h = Tweens::To(
                    keeper, [&v] { return v; }, [&v](float x) { v = x; }, 1.f, 1.f);
            }
            // Both callbacks feed one counter, so a death that ran OnKill, or one more update,
            // would show as a changed count.
            h.SetTarget(target).OnUpdate([&] { ++calls; }).OnKill([&] { ++calls; });
            Step(ctx, 0.25f);
            int before = calls;
            float at = v;
            if (death == Death::Component) Destroy(keeper);
            if (death == Death::NewTarget) Destroy(target);
            // Together with the first 0.25 s this passes the 1 s end, so work left alone
            // completes, and work that should be dead has had ample time to move v.
            Step(ctx, 1);
            if (death == Death::None) {
                EXPECT_EQ(v, 1);
                EXPECT_GT(calls, before);
            } else {
                EXPECT_EQ(v, at);
                EXPECT_EQ(calls, before);
            }
            EXPECT_FALSE(h.IsActive());
            EXPECT_EQ(Tweens::TotalCount(), 0);
            // Destroys whichever of the two is still there, now that the work is gone, and then
            // runs one more frame.
            if (death != Death::NewTarget) Destroy(target);
            if (death != Death::Component) Destroy(keeper);
            Step(ctx, kDt);
        }
}
