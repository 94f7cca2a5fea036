// A sequence's nested tweens live and die with it: a handle kept to one outlives them, and a
// sequence may end from inside its own pass. Both must stay clean under the sanitizers.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "tween_test_util.h"

using namespace eng;
using eng::test::kDt;
using eng::test::Linear;
using eng::test::Owner;
using eng::test::Step;

// However the sequence goes, a handle to one of its tweens reads as killed from then on and every
// call on it does nothing, also once the sequence's memory is gone (a frame later) and once the
// context that made it is gone.
TEST(SequenceLifetime, AHandleToANestedTweenIsInertOnceItsSequenceIsGone) {
    enum class End { Kill, KillComplete, Finish, OwnerDestroyed, ContextGone };
    for (End end : {End::Kill, End::KillComplete, End::Finish, End::OwnerDestroyed, End::ContextGone}) {
        SCOPED_TRACE(static_cast<int>(end));
        TweenHandle nested;
        float v = 0, w = 0;
        {
            Context ctx;
            auto* owner = GameObject::Create("owner");
            nested = Linear(v, 1, 0.5f);
            auto seq = Tweens::Sequence(owner);
            seq.Append(nested).Append(Linear(w, 1, 0.5f));
            Step(ctx, 0.25f);
            ASSERT_TRUE(nested.IsActive());
            if (end == End::Kill) seq.Kill();
            if (end == End::KillComplete) seq.Kill(true);
            if (end == End::Finish) Step(ctx, 1);
            if (end == End::OwnerDestroyed) Destroy(owner);
            if (end != End::ContextGone) {
                EXPECT_FALSE(nested.IsActive());
                Step(ctx, kDt);  // the sequence is let go at the end of this pass
                EXPECT_EQ(Tweens::TotalCount(), 0);
            }
        }
        Context ctx;
        float vBefore = v;
        nested.SetEase(Ease::InBack).SetTarget(Owner()).SetId("late").OnUpdate([] { FAIL(); });
        nested.OnComplete([] { FAIL(); }).OnKill([] { FAIL(); });
        nested.Play();
        nested.Restart();
        nested.Goto(0.25f, true);
        nested.Complete();
        nested.Kill(true);
        EXPECT_FALSE(nested.IsActive() || nested.IsPlaying() || nested.IsComplete());
        EXPECT_EQ(nested.Elapsed(), 0);
        EXPECT_EQ(nested.Duration(), 0);
        EXPECT_EQ(nested.CompletedLoops(), 0);
        EXPECT_TRUE(nested == TweenHandle());
        // Nor can it be placed in another sequence.
        float x = 0;
        auto other = Tweens::Sequence(Owner());
        other.Append(nested).Append(Linear(x, 1, 0.5f));
        EXPECT_EQ(other.Duration(), 0.5f);
        Step(ctx, 1);
        EXPECT_EQ(v, vBefore);
        EXPECT_EQ(x, 1);
        EXPECT_EQ(Tweens::TotalCount(), 0);
    }
}

// A sequence killed, completed or left without its owner by the code of one of its own items (a nested
// tween's OnUpdate or OnComplete, or a callback on its timeline), in the middle of the pass that runs
// that item: the pass stops there, nothing of the sequence runs again, and what Kill(true) jumps to
// stays put.
TEST(SequenceLifetime, ASequenceEndedFromItsOwnItemStopsThere) {
    enum class From { NestedUpdate, NestedComplete, Callback };
    enum class How { Kill, KillComplete, DestroyOwner };
    for (From from : {From::NestedUpdate, From::NestedComplete, From::Callback})
        for (How how : {How::Kill, How::KillComplete, How::DestroyOwner}) {
            SCOPED_TRACE(testing::Message()
                         << "from " << static_cast<int>(from) << " how " << static_cast<int>(how));
            Context ctx;
            auto* owner = GameObject::Create("owner");
            std::array<float, 2> v{};
            std::string log;
            SequenceHandle seq = Tweens::Sequence(owner);
            int updates = 0;
            auto end = [&] {
                log += "!";
                if (how == How::Kill) seq.Kill();
                if (how == How::KillComplete) seq.Kill(true);
                if (how == How::DestroyOwner) Destroy(owner);
            };
            auto first = Linear(v[0], 1, 0.5f);
            if (from == From::NestedUpdate)
                first.OnUpdate([&] {
                    if (++updates == 4) end();
                });
            if (from == From::NestedComplete) first.OnComplete(end);
            seq.Append(first)
                .AppendCallback([&] {
                    log += "m";
                    if (from == From::Callback) end();
                })
                .Append(Linear(v[1], 1, 0.5f).OnStart([&] { log += "s"; }))
                .AppendCallback([&] { log += "e"; });
            seq.OnComplete([&] { log += "C"; }).OnKill([&] { log += "K"; });
            Step(ctx, 0.75f);  // past the first item and the callback after it
            EXPECT_FALSE(seq.IsActive());
            EXPECT_FALSE(first.IsActive());
            std::array<float, 2> atEnd = v;
            bool completed = how == How::KillComplete;
            // A jump to the end sets every end value but runs no timeline callback; a kill by the
            // owner's death is silent.
            std::string expected = from == From::Callback ? "m!" : "!";
            if (completed) expected += "C";
            if (how != How::DestroyOwner) expected += "K";
            Step(ctx, 1);
            EXPECT_EQ(log, expected);
            EXPECT_EQ(v, atEnd);
            EXPECT_EQ(v[1], completed ? 1.f : 0.f);
            // The jump to the end moves the first tween, and updates it, once more.
            if (from == From::NestedUpdate) {
                EXPECT_EQ(updates, completed ? 5 : 4);
            }
            EXPECT_EQ(Tweens::TotalCount(), 0);
        }
}
