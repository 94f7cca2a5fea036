/*
 * Arms one component with a tween, a coroutine, a delayed call and a bus listener, destroys its
 * object a frame later and keeps the engine and the event running. The hit counter lives in the
 * test, not in the component, so it can still be read once the component's memory is gone.
 */
#include <gtest/gtest.h>

#include "platform/routine/routine.h"
#include "platform/tween/tween.h"
#include "shell/bus/event_manager.h"

using namespace cr;

namespace {

// Everything that can call back later, all aimed at this component.
struct Busy : eng::Component {
    int* hits;
    explicit Busy(int* h) : hits(h) {}
    void OnEvent() { ++*hits; }
    eng::Routine Later() {
        co_await eng::WaitForSeconds(0.5f);
        ++*hits;
    }
    void Arm() {
        eng::Tweens::DOMoveX(transform(), 10, 1).OnUpdate([this] { ++*hits; }).OnComplete([this] {
            ++*hits;
        });
        eng::StartRoutine(this, Later());
        EventManager::DGInvoke(
            0.5f, [this] { ++*hits; }, this);
        EventManager::Instance().AddEventListener("Ping", this, &Busy::OnEvent);
    }
};

}  // namespace

TEST(Lifetime, DestroyedObjectGetsNoTweenRoutineDelayedCallOrEvent) {
    eng::Context ctx;
    int hits = 0;
    auto* go = eng::GameObject::Create("busy");
    go->AddComponent<Busy>(&hits)->Arm();
    ctx.engine().Tick(1.f / 60);
    int before = hits;
    eng::Destroy(go);
    // 120 frames are two seconds, longer than the 0.5 s waits and the 1 s tween, so a survivor
    // would come due here.
    for (int i = 0; i < 120; ++i) {
        ctx.engine().Tick(1.f / 60);
        EventManager::Instance().EventTrigger("Ping");
    }
    EXPECT_EQ(hits, before);  // under the sanitizers, any late call would also be a use-after-free
    EXPECT_EQ(eng::Tweens::TotalCount(), 0);
    EXPECT_EQ(eng::RunningRoutineCount(), 0);
}
