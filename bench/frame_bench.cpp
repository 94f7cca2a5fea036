// Engine frames and teardowns:
// - a busy flat scene: 2,000 active root objects with a per-frame component, 500 running tweens,
//   100 running routines and 50 bus events a frame;
// - a deep tree: objects parented five levels deep that turn every frame and read their world
//   positions, under a canvas of nested panels with texts, and UI ray casts at the pointer;
// - a teardown: a few thousand objects, each with a routine, a tween and a bus listener, destroyed
//   in one frame (a level restart).
#include <benchmark/benchmark.h>

#include "platform/core/core.h"
#include "platform/routine/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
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

// Turns its object and reads back where its deepest descendant ends up.
struct Orbiter : eng::Component {
    eng::Transform* probe = nullptr;
    float angle = 0, sum = 0;
    void Update() override {
        angle += 30 * eng::Context::Current().time().deltaTime();
        transform()->SetLocalEulerAngles({0, angle, 0});
        if (probe) sum += probe->position().x;
    }
};

eng::Transform* Branch(eng::Transform* parent, int depth, int& count) {
    auto* g = eng::GameObject::Create("n" + std::to_string(count++), parent);
    g->transform()->SetLocalPosition({1, 0.5f, 0});
    if (depth == 0) return g->transform();
    eng::Transform* deepest = nullptr;
    for (int i = 0; i < 3; ++i) deepest = Branch(g->transform(), depth - 1, count);
    return deepest;
}

void BM_DeepTreeFrame(benchmark::State& state) {
    eng::Context ctx;
    ctx.log().SetEcho(false);
    int count = 0;
    // 12 trees of 1 + 3 + 9 + 27 + 81 objects; each root turns and reads its deepest leaf.
    for (int r = 0; r < 12; ++r) {
        auto* root = eng::GameObject::Create("tree" + std::to_string(r));
        eng::Transform* leaf = nullptr;
        for (int i = 0; i < 3; ++i) leaf = Branch(root->transform(), 3, count);
        auto* o = root->AddComponent<Orbiter>();
        o->probe = leaf;
        eng::Tweens::DOLocalMoveY(leaf, 2, 1).SetLoops(-1, eng::LoopType::Yoyo);
    }
    // A canvas of 8 panels, each with 4 rows of 6 texts under a row container.
    eng::GameObject* canvas = eng::CreateCanvas("Canvas", 3);
    eng::Transform* layer = canvas->transform()->GetChild(1);
    for (int p = 0; p < 8; ++p) {
        auto* panel = eng::GameObject::Create<eng::RectTransform>("panel" + std::to_string(p), layer);
        panel->AddComponent<eng::Image>();
        for (int row = 0; row < 4; ++row) {
            auto* line = eng::GameObject::Create<eng::RectTransform>("row", panel->transform());
            for (int t = 0; t < 6; ++t) {
                auto* text = eng::GameObject::Create<eng::RectTransform>("text", line->transform());
                text->AddComponent<eng::Text>()->SetText("Lv." + std::to_string(t));
            }
        }
    }
    auto& ui = ctx.Service<eng::UIEventSystem>();
    ctx.engine().Tick(1.f / 60);
    size_t hits = 0;
    for (auto _ : state) {
        ctx.engine().Tick(1.f / 60);
        for (int i = 0; i < 10; ++i) hits += ui.RaycastAll({100.f * i, 960}).size();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["objects"] = count + 12 + 8 * (1 + 4 * 7);
}
BENCHMARK(BM_DeepTreeFrame)->Unit(benchmark::kMicrosecond);

// The same trees where only one root in twelve turns while every object reads its world position
// each frame, as a renderer or a camera does: clean subtrees should cost a read, not a walk.
struct Reader : eng::Component {
    float sum = 0;
    void LateUpdate() override { sum += transform()->position().y + transform()->rotation().w; }
};

void BM_DeepTreeReads(benchmark::State& state) {
    eng::Context ctx;
    ctx.log().SetEcho(false);
    int count = 0;
    for (int r = 0; r < 12; ++r) {
        auto* root = eng::GameObject::Create("tree" + std::to_string(r));
        for (int i = 0; i < 3; ++i) Branch(root->transform(), 3, count);
        if (r == 0) root->AddComponent<Orbiter>();
        for (auto* t : root->GetComponentsInChildren<eng::Transform>())
            t->gameObject()->AddComponent<Reader>();
    }
    ctx.engine().Tick(1.f / 60);
    for (auto _ : state) ctx.engine().Tick(1.f / 60);
    state.counters["objects"] = count + 12;
}
BENCHMARK(BM_DeepTreeReads)->Unit(benchmark::kMicrosecond);

// Everything a game object of a level typically leaves running.
struct Busy : eng::Component {
    int pings = 0;
    eng::Routine Idle() {
        while (true) co_await eng::WaitForSeconds(0.5f);
    }
    void Start() override {
        eng::StartRoutine(this, Idle());
        eng::Tweens::DOMoveY(transform(), 3, 1).SetLoops(-1, eng::LoopType::Yoyo);
        cr::EventManager::Instance().AddEventListener("Ping", this, &Busy::OnPing);
    }
    void OnPing() { ++pings; }
};

void BM_Teardown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    eng::Context ctx;
    ctx.log().SetEcho(false);
    std::vector<eng::GameObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        for (int i = 0; i < n; ++i) {
            auto* g = eng::GameObject::Create("o" + std::to_string(i));
            g->AddComponent<Busy>();
            objects.push_back(g);
        }
        ctx.engine().Tick(1.f / 60);  // Start: routines, tweens and listeners begin
        state.ResumeTiming();
        for (auto* g : objects) eng::Destroy(g);
        ctx.engine().Tick(1.f / 60);
    }
    state.counters["objects"] = n;
}
BENCHMARK(BM_Teardown)->Arg(4000)->Unit(benchmark::kMillisecond);

// The same teardown of objects nested five levels deep (trees of 1 + 3 + 9 + 27 + 81), destroyed by
// their roots, beside the flat roots above.
void BM_TeardownDeep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    eng::Context ctx;
    ctx.log().SetEcho(false);
    std::vector<eng::GameObject*> roots;
    for (auto _ : state) {
        state.PauseTiming();
        roots.clear();
        int count = 0;
        while (count < n) {
            auto* root = eng::GameObject::Create("tree");
            ++count;
            for (int i = 0; i < 3; ++i) Branch(root->transform(), 3, count);
            for (auto* t : root->GetComponentsInChildren<eng::Transform>())
                t->gameObject()->AddComponent<Busy>();
            roots.push_back(root);
        }
        ctx.engine().Tick(1.f / 60);
        state.ResumeTiming();
        for (auto* g : roots) eng::Destroy(g);
        ctx.engine().Tick(1.f / 60);
    }
    state.counters["objects"] = n;
}
BENCHMARK(BM_TeardownDeep)->Arg(4000)->Unit(benchmark::kMillisecond);

// Creating the same objects, to tell the build-up apart from the teardown.
void BM_BuildUp(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        eng::Context ctx;
        ctx.log().SetEcho(false);
        for (int i = 0; i < n; ++i) eng::GameObject::Create("o" + std::to_string(i))->AddComponent<Busy>();
        ctx.engine().Tick(1.f / 60);
        state.PauseTiming();
        ctx.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildUp)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
