/*
 * Exercises sequences, which place tweens, intervals and callbacks on one timeline and drive them
 * from it. Each test builds a sequence in a fresh Context, advances the manual clock with Step,
 * and compares values, callback counts or a log of timed events with hand-worked results. Together
 * they cover placement, looping, pausing, start value capture, ownership of nested tweens and the
 * death of targets. Sequences must be fully built before the first step, since a started one
 * ignores further appends.
 */
#include <gtest/gtest.h>

#include <array>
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

namespace {

// One logged callback and the clock time at which it ran. Names must match exactly while times may
// differ by less than a microsecond, and a vector of these also checks the order of callbacks that
// share a time.
struct Event {
    std::string what;
    float time;
    bool operator==(const Event& o) const { return what == o.what && std::abs(time - o.time) < 1e-6f; }
};

// Lets gtest print readable events such as "A+@0.5" when the comparison of the two lists fails.
std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << e.what << "@" << e.time;
}

}  // namespace

TEST(Sequence, PlacesTweensIntervalsAndCallbacksOnItsTimeline) {
    Context ctx;
    std::vector<Event> events;
    std::array<float, 6> values{};
    auto note = [&](std::string what) { events.push_back({std::move(what), ctx.time().time()}); };
    // Makes a tween of values[i] that logs its start (+), each finished loop (~) and its
    // completion (-). The callbacks copy the name because n dies when probe returns, but refer to
    // note, which outlives the sequence's run.
    auto probe = [&](int i, const char* name, float duration) {
        std::string n = name;
        return Linear(values[static_cast<size_t>(i)], 1, duration)
            .OnStart([=, &note] { note(n + "+"); })
            .OnStepComplete([=, &note] { note(n + "~"); })
            .OnComplete([=, &note] { note(n + "-"); });
    };
    auto seq = Tweens::Sequence(Owner());
    seq.Append(probe(0, "A", 0.5f))
        .AppendInterval(0.25f)
        .Append(probe(1, "B", 0.5f).SetDelay(0.25f))  // its delay counts on the timeline
        .Join(probe(2, "C", 0.375f))                  // with B, after B's delay
        .Insert(0.125f, probe(3, "D", 0.25f))
        .Append(probe(4, "F", 0.25f).SetLoops(2, LoopType::Yoyo))  // both loops on the timeline
        .AppendCallback([&] { note("cb1"); })
        .Prepend(probe(5, "E", 0.375f))  // everything above moves 0.375 later
        .PrependInterval(0.125f)         // and 0.125 more
        .InsertCallback(0.375f, [&] { note("cb2"); });
    seq.OnComplete([&] { note("seq-"); });
    // Before the prepends, A ends at 0.5, the interval at 0.75, B runs from 1 to 1.5 after its
    // delay, and F's two loops end at 2. Prepending 0.375 and 0.125 shifts all of that by 0.5,
    // giving 2.5. The callback cb2 is inserted after the shift, so it stays at 0.375.
    EXPECT_EQ(seq.Duration(), 2.5f);
    // Runs half a second past the end, so a callback that fired late or twice would show up as an
    // extra event.
    Step(ctx, 3);
    // Every loop ends with a step (~), the last one too.
    const std::vector<Event> expected = {
        {"E+", 0.125f}, {"cb2", 0.375f}, {"E~", 0.5f},  {"E-", 0.5f},   {"A+", 0.5f}, {"D+", 0.625f},
        {"D~", 0.875f}, {"D-", 0.875f},  {"A~", 1.f},   {"A-", 1.f},    {"B+", 1.5f}, {"C+", 1.5f},
        {"C~", 1.875f}, {"C-", 1.875f},  {"B~", 2.f},   {"B-", 2.f},    {"F+", 2.f},  {"F~", 2.25f},
        {"F~", 2.5f},   {"F-", 2.5f},    {"cb1", 2.5f}, {"seq-", 2.5f},
    };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(values[4], 0);  // F went there and back
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, LoadingIndicatorCyclesForeverAcrossPauseAndPlay) {
    Context ctx;
    std::array<Transform*, 5> gems{};
    for (size_t i = 0; i < gems.size(); ++i) {
        gems[i] = GameObject::Create("Gem" + std::to_string(i))->transform();
        gems[i]->SetLocalScale(Vector3(0));
    }
    constexpr float kStep = 0.3f;
    auto scale = [&](int i, float to) { return Tweens::DOScale(gems[static_cast<size_t>(i)], to, kStep); };
    auto seq = Tweens::Sequence(Owner());
    // Each pass takes three steps, spreading from the middle gem to its neighbours and then to the
    // outer pair: first growing to 1, then shrinking to 0. Six steps of 0.3 s make the 1.8 s
    // cycle.
    for (float to : {1.f, 0.f}) {
        seq.Append(scale(2, to));
        seq.Append(scale(1, to)).Join(scale(3, to));
        seq.Append(scale(0, to)).Join(scale(4, to));
    }
    seq.SetLoops(-1, LoopType::Restart).SetAutoKill(false).Pause();
    EXPECT_NEAR(seq.Duration(), 1.8f, 1e-5f);

    // Scales after each of the six steps of a cycle.
    const float after[7][5] = {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {1, 1, 1, 1, 1},
                               {1, 1, 0, 1, 1}, {1, 0, 0, 0, 1}, {0, 0, 0, 0, 0}};
    // Compares all gems with row `step` of the table; row 0 is the state before the first step.
    // The tolerance absorbs the rounding of 1/60 s frames, which are not exact in binary.
    auto expectStep = [&](int step, const char* when) {
        for (size_t g = 0; g < 5; ++g)
            EXPECT_NEAR(gems[g]->localScale().x, after[step][g], 1e-3f)
                << when << " step " << step << " gem " << g;
    };
    constexpr float kFrame = 1.f / 60;
    Step(ctx, 1, kFrame);  // paused: nothing moves
    expectStep(0, "paused");
    seq.Play();
    // 1.5 steps are 0.45 s, or 27 frames. The half step after resuming then ends exactly at the
    // boundary after step 2, which is why the first cycle below continues with step 3.
    Step(ctx, kStep * 1.5f, kFrame);  // halfway through step 2
    seq.Pause();
    float mid = gems[1]->localScale().x;
    EXPECT_NEAR(mid, 0.75f, 1e-3f);  // OutQuad at half
    Step(ctx, 2, kFrame);
    EXPECT_EQ(gems[1]->localScale().x, mid);
    seq.Play();
    Step(ctx, kStep * 0.5f, kFrame);
    expectStep(2, "resumed");
    for (int cycle = 0; cycle < 4; ++cycle)
        for (int step = (cycle == 0 ? 3 : 1); step <= 6; ++step) {
            Step(ctx, kStep, kFrame);
            expectStep(step, cycle == 0 ? "first cycle" : "later cycle");
        }
    // Mid-step values of a later cycle: gem 2 grows again from 0, it does not jump.
    Step(ctx, kStep / 2, kFrame);
    EXPECT_NEAR(gems[2]->localScale().x, 0.75f, 1e-3f);
    EXPECT_TRUE(seq.IsPlaying());
    // The ten nested scale tweens do not count on their own, and four full cycles have left no
    // extra tweens behind.
    EXPECT_EQ(Tweens::TotalCount(), 1);
}

TEST(Sequence, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        std::vector<std::array<float, 3>> samples;  // time, x, y
        float endX, endY;
    };
    // Samples at 1.25 s lie a quarter second into the second loop. Restart has x at 0.5 again and
    // y back at 0; Yoyo runs backwards, so y has fallen to 0.5 while x is still 1; Incremental
    // builds on the first loop's end, so x is 1 + 0.5 and y rests at 1.
    const Case cases[] = {
        {LoopType::Restart, {{0.75f, 1, 0.5f}, {1.25f, 0.5f, 0}, {1.75f, 1, 0.5f}}, 1, 1},
        {LoopType::Yoyo, {{0.75f, 1, 0.5f}, {1.25f, 1, 0.5f}, {1.75f, 0.5f, 0}}, 0, 0},
        {LoopType::Incremental, {{0.75f, 1, 0.5f}, {1.25f, 1.5f, 1}, {1.75f, 2, 1.5f}}, 2, 2},
    };
    for (const Case& c : cases) {
        Context ctx;
        float x = 0, y = 0;
        int steps = 0, completes = 0, middles = 0;
        auto seq = Tweens::Sequence(Owner());
        // The loop ends land exactly on a frame: nothing may replay twice there.
        seq.Append(Linear(x, 1, 0.5f)).AppendCallback([&] { ++middles; }).Append(Linear(y, 1, 0.5f));
        seq.SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        float at = 0;
        for (auto [time, ex, ey] : c.samples) {
            // Sample times are absolute, so each step covers just the difference from the previous
            // sample.
            Step(ctx, time - at);
            at = time;
            EXPECT_FLOAT_EQ(x, ex) << static_cast<int>(c.type) << " at " << time;
            EXPECT_FLOAT_EQ(y, ey) << static_cast<int>(c.type) << " at " << time;
        }
        Step(ctx, 1);
        EXPECT_FLOAT_EQ(x, c.endX);
        EXPECT_FLOAT_EQ(y, c.endY);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(middles, 2);  // once per loop (a yoyo passes it going back)
    }
}

TEST(Sequence, NestedTweensCaptureStartValuesWhenFirstReachedAndReplayThem) {
    Context ctx;
    float v = 0;
    auto seq = Tweens::Sequence(Owner());
    seq.AppendInterval(0.5f).Append(Linear(v, 10, 0.5f)).SetLoops(2);
    Step(ctx, 0.25f);
    v = 4;  // before the tween is reached: it starts from here
    Step(ctx, 0.5f);
    // Halfway through the tween at 0.75 s: 4 + (10 - 4) * 0.5 = 7. The 0 that v held when the
    // sequence was built plays no part.
    EXPECT_FLOAT_EQ(v, 7);
    Step(ctx, 0.25f);
    EXPECT_EQ(v, 10);
    Step(ctx, 0.25f);  // second loop: rewound to the captured 4, not re-read
    EXPECT_EQ(v, 4);
    Step(ctx, 0.5f);
    EXPECT_FLOAT_EQ(v, 7);
}

TEST(Sequence, NestedTweensAreDrivenOnlyByTheirSequence) {
    Context ctx;
    float a = 0, b = 0, c = 0;
    auto started = Linear(c, 1, 1);
    Step(ctx, 0.25f);
    auto nested = Linear(a, 1, 1);
    auto seq = Tweens::Sequence(Owner());
    seq.Append(nested);
    seq.Append(nested);   // already nested: ignored
    seq.Append(started);  // already running on its own: ignored
    EXPECT_EQ(seq.Duration(), 1);
    EXPECT_EQ(Tweens::TotalCount(), 2);  // the sequence and `started`
    // Direct control of a nested tween has no effect: it stays active, keeps its value and, as the
    // later duration check shows, does not get longer.
    nested.Pause();
    nested.Kill();
    nested.Complete();
    nested.SetLoops(5);
    EXPECT_TRUE(nested.IsActive());
    EXPECT_EQ(a, 0);
    Step(ctx, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    seq.Append(Linear(b, 1, 1));  // the sequence has started: ignored
    EXPECT_EQ(seq.Duration(), 1);
    // Killing with true completes first, so a jumps from 0.5 to its end value, and the nested
    // tween dies with its sequence.
    seq.Kill(true);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(nested.IsActive());
    EXPECT_TRUE(ctx.log().Contains("already"));
}

TEST(Sequence, DestroyedNestedTargetsAreLeftOutAndTheLastOneEndsTheSequence) {
    Context ctx;
    auto* left = GameObject::Create("left");
    auto* right = GameObject::Create("right");
    int kills = 0;
    auto seq = Tweens::Sequence(Owner());
    seq.Append(Tweens::DOMoveX(left->transform(), 4, 1)).Join(Tweens::DOMoveX(right->transform(), 4, 1));
    seq.SetLoops(-1).OnKill([&] { ++kills; });
    Step(ctx, 0.5f);
    Destroy(left);
    Step(ctx, 0.25f);
    EXPECT_TRUE(seq.IsActive());
    // At 0.75 s the default ease puts right at 4 * 0.9375 = 3.75, so the loss of left did not
    // disturb it.
    EXPECT_GT(right->transform()->position().x, 3);
    Destroy(right);
    Step(ctx, 0.25f);
    // The endless loop does not keep the sequence alive once no nested target is left.
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(kills, 0);  // silently, like every tween whose target died
    Step(ctx, 1);
    EXPECT_EQ(Tweens::TotalCount(), 0);

    // Killing a sequence runs OnKill of its nested tweens, but never of one whose target is gone.
    auto* gone = GameObject::Create("gone");
    int nestedKills = 0, seqKills = 0;
    float v = 0;
    auto other = Tweens::Sequence(Owner());
    other.Append(Tweens::DOScale(gone->transform(), 2, 1).OnKill([&] { ++nestedKills; }))
        .Append(Tweens::To(
                    Owner(), [&] { return v; }, [&](float x) { v = x; }, 1, 1)
                    .OnKill([&] { ++nestedKills; }))
        .OnKill([&] { ++seqKills; });
    // Destroyed before any step, so neither nested tween has started; the surviving one still gets
    // its OnKill when the sequence is killed.
    Destroy(gone);
    other.Kill();
    EXPECT_EQ(nestedKills, 1);
    EXPECT_EQ(seqKills, 1);
}
