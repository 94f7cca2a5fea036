// One engine frame of a busy scene: 2,000 active objects with a per-frame component, 500 running
// tweens, 100 running routines and 50 bus events a frame.
#include <benchmark/benchmark.h>

#include "platform/core/core.h"
#include "platform/routine/routine.h"
#include "platform/tween/tween.h"
#include "shell/bus/event_manager.h"

namespace {

struct Spinner : eng::Component {
    float angle = 0;
    int events = 0;
    void Update() override {
        angle += 90 * eng::Context::Current().time().deltaTime();
        transform()->SetLocalEulerAngles({0, angle, 0});
    }
    void OnTick(int n) { events += n; }
};

struct Walker : eng::Component {
    eng::Routine Walk() {
        while (true) {
            co_await eng::WaitForSeconds(0.05f);
            transform()->Translate({0, 0, 0.1f});
            co_await eng::NextFrame{};
        }
    }
    void Start() override { eng::StartRoutine(this, Walk()); }
};

void BM_BusyFrame(benchmark::State& state) {
    eng::Context ctx;
    ctx.log().SetEcho(false);
    auto& bus = cr::EventManager::Instance();
    std::vector<eng::GameObject*> objects;
    for (int i = 0; i < 2000; ++i) {
        auto* g = eng::GameObject::Create("obj" + std::to_string(i));
        auto* s = g->AddComponent<Spinner>();
        if (i < 100) g->AddComponent<Walker>();
        if (i < 50) bus.AddEventListener("Tick", s, &Spinner::OnTick);
        objects.push_back(g);
    }
    for (int i = 0; i < 500; ++i)
        eng::Tweens::DOMoveY(objects[static_cast<size_t>(i)]->transform(), 5, 2)
            .SetLoops(-1, eng::LoopType::Yoyo);
    ctx.engine().Tick(1.f / 60);  // Start calls
    for (auto _ : state) {
        ctx.engine().Tick(1.f / 60);
        for (int e = 0; e < 50; ++e) bus.EventTrigger("Tick", e);
    }
    state.counters["tweens"] = eng::Tweens::PlayingCount();
    state.counters["routines"] = eng::RunningRoutineCount();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
