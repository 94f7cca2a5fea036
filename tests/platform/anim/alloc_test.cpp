// Animating must not allocate per frame: fifty characters cross-fading, with blend trees and markers.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "allocation_counter.h"
#include "anim_test_util.h"

using namespace eng;
using namespace eng::test;

TEST(Performance, FiftyAnimatorsCrossFadingAllocateNothingPerFrame) {
    Context ctx;
    ctx.log().SetEcho(false);
    auto controller = std::make_shared<AnimatorController>("Bench");
    controller->AddFloat("Blend");
    controller->AddTrigger("Hit");
    auto run = Ramp("Run", 0.5f, true);
    run->AddEvent(0.25f, "Step");
    // At Blend 0.5 both children carry weight, so each animator in this state samples and mixes
    // two clips.
    controller->AddBlendTree("Run", "Blend", {{Hold("Jog", 0), 0}, {run, 1}});
    controller->AddState("Hit", Ramp("Hit", 0.5f)).AddTransition("Run").ExitTime(0.8f).Duration(0.1f);
    controller->AddAnyStateTransition("Hit").OnTrigger("Hit").Duration(0.1f);
    std::vector<Animator*> animators;
    int steps = 0;
    for (int i = 0; i < 50; ++i) {
        auto* a = MakeModel("m" + std::to_string(i))->AddComponent<Animator>();
        a->controller = controller;
        a->SetFloat("Blend", 0.5f);
        a->BindEvent("Step", [&steps] { ++steps; });
        a->AddStateEnterListener(nullptr, [](const AnimatorStateInfo&) {});
        animators.push_back(a);
    }
    Step(ctx, 1);  // bound, started, every state entered once
    // The baseline is read after the warm-up, so what binding and first entry allocate is not
    // counted.
    long before = alloc_count::Allocations();
    for (int frame = 0; frame < 240; ++frame) {
        for (size_t i = 0; i < animators.size(); ++i) {
            // Adding the index spreads the work over the frames: animator 0 is triggered at frames
            // 0, 40 and 80 and cross-fades at 20 and 60, while animator 5 is triggered at 35 and
            // 75.
            if ((frame + static_cast<int>(i)) % 40 == 0) animators[i]->SetTrigger("Hit");
            if ((frame + static_cast<int>(i)) % 40 == 20) animators[i]->CrossFade("Run", 0.2f);
        }
        ctx.engine().Tick(kDt);
    }
    EXPECT_EQ(alloc_count::Allocations() - before, 0);
    // Marker calls prove that the animators really played, so the zero above does not come from an
    // idle scene.
    EXPECT_GT(steps, 50);
}
