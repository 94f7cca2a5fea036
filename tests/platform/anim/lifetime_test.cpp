// Teardown in the middle of animation: the object destroyed mid-cross-fade, from a marker handler or a state
// listener, a joint removed while animated, the context shut down with animators playing. Run under the
// sanitizers these show any use of freed memory.
#include <gtest/gtest.h>

#include "anim_test_util.h"

namespace {

using namespace eng;
using namespace eng::test;

struct Scene {
    // The context is declared first so that it exists before the constructor makes the model, and
    // is destroyed after the other members.
    Context ctx;
    GameObject* model;
    Animator* animator;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Test");

    // The default first clip loops, so A keeps playing for as long as a test steps. Tests that
    // need markers pass their own clip in its place.
    explicit Scene(std::shared_ptr<AnimationClip> first = Ramp("A", 1, true)) {
        ctx.log().SetEcho(false);
        model = MakeModel();
        controller->AddState("A", std::move(first));
        controller->AddState("B", Hold("B", 2));
        animator = model->AddComponent<Animator>();
        animator->controller = controller;
    }
    // The tests read this after a teardown: 0 means that no animator is left registered with the
    // system.
    size_t players() { return ctx.Service<AnimationSystem>().playerCount(); }
};

TEST(AnimLifetimeTest, DestroyingTheModelMidCrossFadeStopsItCleanly) {
    Scene s;
    Step(s.ctx, 0.25f);
    s.animator->CrossFade("B", 0.5f);
    Step(s.ctx, 0.125f);
    // The fade is 0.125 s into its 0.5 s, so both A and B are contributing when the model goes.
    Destroy(s.model);
    Step(s.ctx, 1);
    EXPECT_EQ(s.players(), 0u);
}

TEST(AnimLifetimeTest, AMarkerHandlerMayDestroyTheModelAndNothingAfterItRuns) {
    auto clip = Ramp("A", 1, true);
    clip->AddEvent(0.25f, "Boom").AddEvent(0.26f, "After");
    Scene s(clip);
    int after = 0, second = 0;
    GameObject* model = s.model;
    // This handler is bound before the counting one for the same marker. The calls after the
    // destruction have to be dropped twice over: the second handler of Boom, and the marker After,
    // which is due in the same frame.
    s.animator->BindEvent("Boom", [model] { Destroy(model); });
    s.animator->BindEvent("Boom", [&second] { ++second; });
    s.animator->BindEvent("After", [&after] { ++after; });
    Step(s.ctx, 0.5f, 0.5f);  // one frame passes both markers
    EXPECT_EQ(second, 0);
    EXPECT_EQ(after, 0);
    Step(s.ctx, 1);
    EXPECT_EQ(s.players(), 0u);
}

TEST(AnimLifetimeTest, AMarkerHandlerMayDestroyTheAnimatorAloneOrAnotherModel) {
    auto clip = Ramp("A", 1, true);
    clip->AddEvent(0.25f, "Boom");
    Scene s(clip);
    GameObject* other = MakeModel("Other");
    auto* otherAnimator = other->AddComponent<Animator>();
    otherAnimator->controller = s.controller;
    Animator* self = s.animator;
    s.animator->BindEvent("Boom", [self, other] {
        Destroy(other);
        // This destroys the animator whose handler is running at that moment, after another model
        // with its own animator has been destroyed. The model of the first one has to stay alive.
        Destroy(self);
    });
    Step(s.ctx, 1);
    EXPECT_EQ(s.players(), 0u);
    EXPECT_TRUE(s.model->IsAlive());
}

TEST(AnimLifetimeTest, AStateListenerMayDestroyTheModel) {
    Scene s;
    GameObject* model = s.model;
    s.animator->AddStateExitListener(nullptr, [model](const AnimatorStateInfo&) { Destroy(model); });
    s.animator->AddStateEnterListener(nullptr, [](const AnimatorStateInfo&) {});
    Step(s.ctx, 0.25f);
    // A is left when this 0.125 s fade ends, so the exit listener destroys the model in the middle
    // of a frame's update.
    s.animator->CrossFade("B", 0.125f);
    Step(s.ctx, 1);
    EXPECT_EQ(s.players(), 0u);
}

TEST(AnimLifetimeTest, AJointRemovedWhileAnimatedIsLeftAlone) {
    Scene s;
    Step(s.ctx, 0.25f);
    // Arm is the joint the clips move. The rest of the test plays on and cross-fades into B
    // without it, and the animator must stay registered.
    Destroy(s.model->transform()->Find("Arm")->gameObject());
    Step(s.ctx, 0.5f);
    s.animator->CrossFade("B", 0.25f);
    Step(s.ctx, 0.5f);
    EXPECT_EQ(s.players(), 1u);
}

TEST(AnimLifetimeTest, ShuttingDownWithAnimatorsPlayingAndFadingIsClean) {
    Scene s;
    for (int i = 0; i < 5; ++i) {
        auto* a = MakeModel("m" + std::to_string(i))->AddComponent<Animator>();
        a->controller = s.controller;
        // Each extra animator holds a callback, so the shutdown has bindings to release as well as
        // players to stop.
        a->BindEvent("x", [] {});
    }
    Step(s.ctx, 0.25f);
    s.animator->CrossFade("B", 1);
    // Only 0.125 s of the 1 s fade has passed at the shutdown. The context's destructor still runs
    // after it, when the scene goes out of scope.
    Step(s.ctx, 0.125f);
    s.ctx.Shutdown();
}

TEST(AnimLifetimeTest, ALegacyMarkerHandlerMayDestroyItsObject) {
    Context ctx;
    ctx.log().SetEcho(false);
    GameObject* model = MakeModel();
    auto clip = Ramp("pop", 0.5f);
    clip->AddEvent(0.25f, "Gone");
    // This component plays its clip without a controller, but the same system counts its player.
    auto* anim = model->AddComponent<Animation>();
    anim->clip = clip;
    anim->BindEvent("Gone", [model] { Destroy(model); });
    Step(ctx, 1);
    EXPECT_EQ(ctx.Service<AnimationSystem>().playerCount(), 0u);
}

}  // namespace
