// Running tweens must not allocate per frame: 500 of them are a normal busy scene.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "allocation_counter.h"
#include "platform/core/core.h"
#include "platform/tween/tween.h"

using namespace eng;

// Builds looping tweens of several kinds, lets them warm up, then reads the allocation counter on
// both sides of 600 further frames. The endless loops keep the set of tweens constant, so none
// ends or is created while counting.
TEST(Performance, FiveHundredRunningTweensAllocateNothingPerFrame) {
    Context ctx;
    ctx.log().SetEcho(false);
    std::vector<Transform*> objects;
    for (int i = 0; i < 200; ++i) objects.push_back(GameObject::Create("o" + std::to_string(i))->transform());
    // Sized before the loops below because their setters keep raw pointers into it; growing it
    // later would leave those pointers dangling.
    std::vector<float> values(100);
    int updates = 0;
    for (int i = 0; i < 200; ++i) {
        Transform* t = objects[static_cast<size_t>(i)];
        Tweens::DOMoveY(t, 5, 2).SetLoops(-1, LoopType::Yoyo).OnUpdate([&updates] { ++updates; });
        Tweens::DOScale(t, 2, 0.5f).SetLoops(-1, LoopType::Restart).SetEase(Ease::OutBack);
    }
    for (int i = 0; i < 60; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        auto seq = Tweens::Sequence(&ctx.root());
        seq.Append(Tweens::To(
                       &ctx.root(), [v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.25f))
            .AppendCallback([&updates] { ++updates; })
            .Append(Tweens::DORotate(objects[static_cast<size_t>(i)], {0, 360, 0}, 0.5f,
                                     RotateMode::FastBeyond360))
            .Join(Tweens::DOShakePosition(objects[static_cast<size_t>(i + 60)], 0.5f))
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 40; ++i)
        Tweens::DOPath(objects[static_cast<size_t>(i + 120)], {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1,
                       PathType::CatmullRom)
            .SetLoops(-1, LoopType::Incremental);
    // 200 objects with two tweens each, 60 sequences and 40 paths make 400 + 60 + 40; tweens
    // nested in a sequence are not counted.
    ASSERT_EQ(Tweens::PlayingCount(), 500);
    for (int i = 0; i < 120; ++i) ctx.engine().Tick(1.f / 60);  // every tween has started and looped
    long before = alloc_count::Allocations();
    for (int i = 0; i < 600; ++i) ctx.engine().Tick(1.f / 60);
    EXPECT_EQ(alloc_count::Allocations() - before, 0);
    // Guards against passing because nothing ran: 200 OnUpdate calls over the 600 measured frames
    // already make 120000, and the warm-up adds more.
    EXPECT_GT(updates, 200 * 600);
    EXPECT_EQ(Tweens::PlayingCount(), 500);
}
