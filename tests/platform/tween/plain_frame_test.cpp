// The ordinary frame of a tween or a sequence takes a short cut that skips the general bookkeeping.
// These cases change a tween in the middle of such frames and check that it behaves as the general
// path would: a float tween with the default ease is stepped by the manager itself, its twin with an
// OnUpdate callback through its own calls; both must show the same values on every frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "tween_test_util.h"

using namespace eng;
using eng::test::kDt;
using eng::test::Owner;
using eng::test::Step;

namespace {

float OutQuad(float u) {
    return -u * (u - 2);
}

// A float tween of `v` to 1 in 1 s with the default ease, owned by `owner`.
TweenHandle Plain(float& v, Object* owner) {
    return Tweens::To(
        owner, [&v] { return v; }, [&v](float x) { v = x; }, 1.f, 1.f);
}

struct Intervention {
    const char* name;
    std::function<void(TweenHandle&, GameObject*)> act;
    // What the tween shows `frames` frames after the change (frames counted from 1).
    std::function<float(int frames)> expected;
};

// Changed at 0.25 s, when both tweens have been on the short cut for a while.
constexpr int kBefore = 16;
float At(int frame) {
    return OutQuad(std::min(1.f, static_cast<float>(frame) * kDt));
}

const std::vector<Intervention>& Interventions() {
    static const std::vector<Intervention> cases = {
        {"nothing", [](TweenHandle&, GameObject*) {}, [](int f) { return At(kBefore + f); }},
        {"pause", [](TweenHandle& h, GameObject*) { h.Pause(); }, [](int) { return At(kBefore); }},
        {"pause and play", [](TweenHandle& h, GameObject*) { h.Pause(), h.Play(); },
         [](int f) { return At(kBefore + f); }},
        {"goto", [](TweenHandle& h, GameObject*) { h.Goto(0.75f, true); }, [](int f) { return At(48 + f); }},
        {"goto back", [](TweenHandle& h, GameObject*) { h.Goto(0.0625f, true); },
         [](int f) { return At(4 + f); }},
        {"restart", [](TweenHandle& h, GameObject*) { h.Restart(); }, [](int f) { return At(f); }},
        {"rewind", [](TweenHandle& h, GameObject*) { h.Rewind(); }, [](int) { return 0.f; }},
        {"complete", [](TweenHandle& h, GameObject*) { h.Complete(); }, [](int) { return 1.f; }},
        {"kill", [](TweenHandle& h, GameObject*) { h.Kill(); }, [](int) { return At(kBefore); }},
        {"destroy the target", [](TweenHandle&, GameObject* go) { Destroy(go); },
         [](int) { return At(kBefore); }},
        {"linear ease", [](TweenHandle& h, GameObject*) { h.SetEase(Ease::Linear); },
         [](int f) { return std::min(1.f, static_cast<float>(kBefore + f) * kDt); }},
        {"slower clock",
         [](TweenHandle& h, GameObject*) { h.SetUpdate(true), Context::Current().time().SetTimeScale(0.5f); },
         [](int f) { return At(kBefore + f); }},
    };
    return cases;
}

}  // namespace

TEST(PlainFrame, AFloatTweenOnTheManagersShortCutMatchesOneSteppedThroughItsOwnCalls) {
    for (const Intervention& c : Interventions()) {
        SCOPED_TRACE(c.name);
        Context ctx;
        auto* go = GameObject::Create("a");
        auto* twinGo = GameObject::Create("b");
        float v = 0, twin = 0;
        int twinUpdates = 0;
        TweenHandle h = Plain(v, go);
        TweenHandle t = Plain(twin, twinGo).OnUpdate([&] { ++twinUpdates; });
        for (int f = 0; f < kBefore; ++f) ctx.engine().Tick(kDt);
        ASSERT_FLOAT_EQ(v, At(kBefore));
        c.act(h, go);
        c.act(t, twinGo);
        for (int f = 1; f <= 80; ++f) {
            ctx.engine().Tick(kDt);
            ASSERT_EQ(v, twin) << "frame " << f;
            ASSERT_NEAR(v, c.expected(f), 1e-6f) << "frame " << f;
        }
        EXPECT_EQ(h.IsActive(), t.IsActive());
    }
}

TEST(PlainFrame, WhatASetterOrOnUpdateDoesToItsTweenTakesEffectAtOnce) {
    Context ctx;
    float v = 0;
    int updates = 0;
    TweenHandle h;
    int frame = 0;
    // From its 10th frame on the setter adds an OnUpdate, which runs in that same frame, then kills
    // the tween from it on the 20th: nothing moves after.
    h = Tweens::To(
        Owner(), [&] { return v; },
        [&](float x) {
            v = x;
            if (++frame == 10)
                h.OnUpdate([&] {
                    if (++updates == 11) h.Kill();
                });
        },
        1.f, 1.f);
    Step(ctx, 0.5f);
    EXPECT_EQ(frame, 20);
    EXPECT_EQ(updates, 11);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FLOAT_EQ(v, At(20));
}

TEST(PlainFrame, ASequenceMovingOneItemStaysOnItsTimelineThroughEveryChange) {
    Context ctx;
    auto* go = GameObject::Create("a");
    auto* mid = GameObject::Create("middle");
    float v = 0;
    int midUpdates = 0;
    auto seq = Tweens::Sequence(go);
    auto make = [&](Object* owner, float end) {
        return Tweens::To(
            owner, [&v] { return v; }, [&v](float x) { v = x; }, end, 0.5f);
    };
    seq.Append(make(go, 1));
    TweenHandle second = make(mid, 3);
    seq.Append(second);
    seq.Append(make(go, 0));
    // From 1 to 3 over 0.5 s, then back to 0 over 0.5 s, with the default ease.
    auto secondAt = [](float s) { return 1 + 2 * OutQuad(s / 0.5f); };
    Step(ctx, 0.75f);
    EXPECT_NEAR(v, secondAt(0.25f), 1e-6f);
    second.SetEase(Ease::Linear);  // a nested tween's ease may change at any time
    Step(ctx, 0.0625f);
    EXPECT_NEAR(v, 1 + 2 * (0.3125f / 0.5f), 1e-6f);
    second.SetEase(Ease::OutQuad).OnUpdate([&] { ++midUpdates; });
    Step(ctx, 0.0625f);
    EXPECT_EQ(midUpdates, 4);
    EXPECT_NEAR(v, secondAt(0.375f), 1e-6f);
    seq.Goto(0.5625f, true);  // back into the same item
    EXPECT_NEAR(v, secondAt(0.0625f), 1e-6f);
    Step(ctx, 0.125f);
    EXPECT_NEAR(v, secondAt(0.1875f), 1e-6f);
    seq.Pause();
    Step(ctx, 0.125f);
    EXPECT_NEAR(v, secondAt(0.1875f), 1e-6f);
    seq.Play();
    Step(ctx, 0.0625f);
    EXPECT_NEAR(v, secondAt(0.25f), 1e-6f);
    // The middle item's target dies: the timeline goes on without it and the next item still runs.
    Destroy(mid);
    float atDeath = v;
    Step(ctx, 0.25f - kDt);  // the rest of the middle item's time: nothing sets the value
    EXPECT_EQ(v, atDeath);
    Step(ctx, 0.125f + kDt);
    EXPECT_TRUE(seq.IsActive());
    float third = v;
    Step(ctx, 0.125f);
    EXPECT_LT(v, third);
    Step(ctx, 0.5f);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST(PlainFrame, ARestartingSequenceReplaysItsItemsOnTheShortCutEveryLoop) {
    Context ctx;
    float v = 0;
    auto seq = Tweens::Sequence(Owner());
    seq.Append(Tweens::To(
        Owner(), [&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.5f));
    seq.Append(Tweens::To(
        Owner(), [&v] { return v; }, [&v](float x) { v = x; }, 2.f, 0.5f));
    seq.SetLoops(3);
    for (int loop = 0; loop < 3; ++loop) {
        SCOPED_TRACE(loop);
        Step(ctx, 0.25f);
        EXPECT_NEAR(v, OutQuad(0.5f), 1e-6f);
        Step(ctx, 0.5f);
        EXPECT_NEAR(v, 1 + OutQuad(0.5f), 1e-6f);
        Step(ctx, 0.25f);
    }
    EXPECT_FLOAT_EQ(v, 2);
    EXPECT_FALSE(seq.IsActive());
}

// Many kills in one frame, as a level restart or an animation restarted over and over does them.
TEST(KillInOneFrame, RestartingByIdOrTargetKillsExactlyThePreviousTween) {
    Context ctx;
    auto* go = GameObject::Create("a");
    float v = 0;
    int kills = 0;
    for (int i = 0; i < 200; ++i) {
        // By id and by target in turn; the other kind then finds nothing left.
        bool byId = i % 2 == 0;
        EXPECT_EQ(byId ? Tweens::Kill("pulse") : Tweens::Kill(go), i == 0 ? 0 : 1);
        EXPECT_EQ(byId ? Tweens::Kill(go) : Tweens::Kill("pulse"), 0);
        Plain(v, go).SetId("pulse").OnKill([&] { ++kills; });
    }
    EXPECT_EQ(kills, 199);
    EXPECT_EQ(Tweens::TotalCount(), 1);
    EXPECT_TRUE(Tweens::IsTweening(go));
    Step(ctx, 0.25f);
    EXPECT_NEAR(v, At(16), 1e-6f);
}

TEST(KillInOneFrame, KillByIdFollowsIdsSetLateChangedOrAddedByItsOwnCallbacks) {
    Context ctx;
    float v = 0;
    TweenHandle older = Plain(v, Owner());
    TweenHandle renamed = Plain(v, Owner()).SetId("x");
    EXPECT_EQ(Tweens::Kill("none"), 0);  // the ids are indexed from here on
    renamed.SetId("y");
    older.SetId("x");  // an id set on a tween that is not the newest
    EXPECT_EQ(Tweens::Kill("x"), 1);
    EXPECT_FALSE(older.IsActive());
    EXPECT_TRUE(renamed.IsActive());
    // A tween started by the OnKill of one being killed by id, with that id, is killed as well.
    int started = 0;
    std::function<void()> again = [&] {
        if (++started < 3) Plain(v, Owner()).SetId("y").OnKill(again);
    };
    renamed.OnKill(again);
    EXPECT_EQ(Tweens::Kill("y"), 3);
    EXPECT_EQ(Tweens::TotalCount(), 0);
    // After a frame (the list compacted) the index is built afresh.
    ctx.engine().Tick(kDt);
    Plain(v, Owner()).SetId("z");
    ctx.engine().Tick(kDt);
    EXPECT_EQ(Tweens::Kill("z"), 1);
}

// A setter on the short cut is game code: it may destroy owners, its own included, in mid-frame.
TEST(PlainFrame, ASetterDestroyingOwnersInMidFrameStopsAllTheirTweensAtOnce) {
    Context ctx;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* s = GameObject::Create("s");
    float va = 0, vb = 0, vs = 0;
    int frames = 0, calls = 0;
    Tweens::To(
        a, [&] { return va; },
        [&](float x) {
            va = x;
            if (++frames == 5) Destroy(b), Destroy(s), Destroy(a);
        },
        1.f, 1.f);
    Plain(vb, b).OnKill([&] { ++calls; }).OnComplete([&] { ++calls; });
    auto seq = Tweens::Sequence(s);
    seq.Append(Plain(vs, s).OnUpdate([&] { ++calls; }));
    seq.Append(Plain(vs, Owner()));
    seq.AppendCallback([&] { ++calls; });
    Step(ctx, 4 * kDt);
    int before = calls;
    float b4 = vb, s4 = vs;
    ctx.engine().Tick(kDt);
    EXPECT_EQ(Tweens::TotalCount(), 0);
    EXPECT_EQ(vb, b4);  // stepped after `a` in the frame, so already gone
    EXPECT_EQ(vs, s4);
    Step(ctx, 2);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(frames, 5);
}
