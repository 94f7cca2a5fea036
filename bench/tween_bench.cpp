// The tween engine side by side with a plain-array floor loop and, when built with them, Debian's
// tweeny and claw tweeners (bench/setup_tween_peers.sh), in one process, on the same work: float
// tweens eased out-quad, stepped by 1/60 s, each writing its value through the same setter into a slot
// of one array; a sequence is three such tweens one after the other, on one object and one slot, or
// ("cross") each on an object and a slot of its own, as a card that moves, turns and fades does. Before
// timing, each engine steps a short tween for a while and its values are checked against the floor's to 1e-6.
//
// Reported per tween (or per 3-tween sequence): "ns" the step; "bytes" what one holds on the heap once
// made and started (live bytes in the allocator's sizes, the growth of the containers that hold them
// included: the manager's list for ours, a vector for the peers); "allocs" the allocations made to
// create one. The kill cases report "ns" per kill of 16k kills made with no frame in between. "Tied"
// tweens are made as a component's code, as most of the game's are, so each also carries the link to
// that component.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

#ifdef CARDRUNNER_HAVE_TWEENY
#include <tweeny/tweeny.h>
#endif
#ifdef CARDRUNNER_HAVE_CLAW
#include <claw/tween/easing/easing_quad.hpp>
#include <claw/tween/single_tweener.hpp>
#include <claw/tween/tweener_sequence.hpp>
#endif

namespace {

constexpr int kCount = 1000;
constexpr float kDt = 1.f / 60;
constexpr float kLong = 1e5f;  // long enough that no timed tween ever ends

float OutQuad(float u) {
    return -u * (u - 2);
}

// The shared setter: every engine writes its eased value into slot i.
struct Sink {
    explicit Sink(int slots = kCount) : values(static_cast<size_t>(slots), 0.f) {}
    std::vector<float> values;
    std::function<void(float)> Setter(int i) {
        return [this, i](float v) { values[static_cast<size_t>(i)] = v; };
    }
};

// The floor: start, change, duration and elapsed in arrays; a direct loop.
struct Floor {
    std::vector<float> elapsed, duration;
    explicit Floor(int n, float d)
        : elapsed(static_cast<size_t>(n), 0.f), duration(static_cast<size_t>(n), d) {}
    void Step(Sink& sink) {
        for (size_t i = 0; i < elapsed.size(); ++i) {
            elapsed[i] += kDt;
            float u = std::min(1.f, elapsed[i] / duration[i]);
            sink.values[i] = OutQuad(u);
        }
    }
};

// What making `objects` things costs the heap: the live bytes and the allocations between Begin and End.
struct HeapUse {
    long live = alloc_count::LiveBytes(), allocs = alloc_count::Allocations();
    void End() { live = alloc_count::LiveBytes() - live, allocs = alloc_count::Allocations() - allocs; }
};

void Report(benchmark::State& state, long perIteration, long bytes, long allocs, long objects) {
    state.counters["ns"] = benchmark::Counter(static_cast<double>(state.iterations() * perIteration),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(objects);
    state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(objects);
}

// Our engine: the tween manager's pass, driven directly at 1/60 s (the frame's tick sets the clock).
struct Ours {
    eng::Context ctx;
    eng::GameObject* owner;
    eng::Component* creator;  // the component whose code makes the tied tweens
    bool tied = false;
    explicit Ours(bool tiedTweens = false) : tied(tiedTweens) {
        ctx.log().SetEcho(false);
        owner = eng::GameObject::Create("owner");
        creator = eng::GameObject::Create("creator")->AddComponent<eng::Component>();
        ctx.engine().Tick(kDt);
    }
    eng::TweenManager& manager() { return ctx.Service<eng::TweenManager>(); }
    void Add(Sink& sink, int i, float duration) {
        eng::CreatorScope as(tied ? creator : nullptr);
        eng::Tweens::To(
            owner, [] { return 0.f; }, sink.Setter(i), 1.f, duration);
    }
    void AddSequence(Sink& sink, int i, float each) {
        eng::CreatorScope as(tied ? creator : nullptr);
        auto seq = eng::Tweens::Sequence(owner);
        for (int k = 0; k < 3; ++k)
            seq.Append(eng::Tweens::To(
                owner, [] { return 0.f; }, sink.Setter(i), 1.f, each));
    }
    // Each tween of the sequence on a target of its own (made beforehand), writing slot 3i + k.
    void AddCrossSequence(Sink& sink, int i, float each, eng::GameObject* const targets[3]) {
        eng::CreatorScope as(tied ? creator : nullptr);
        auto seq = eng::Tweens::Sequence(owner);
        for (int k = 0; k < 3; ++k)
            seq.Append(eng::Tweens::To(
                targets[k], [] { return 0.f; }, sink.Setter(3 * i + k), 1.f, each));
    }
};

// Steps a short tween in every engine and compares with the floor; false on any difference.
bool EasedValuesAgree(benchmark::State& state) {
    Sink floorSink, oursSink;
    Floor floor(1, 1.f);
    Ours ours;
    ours.Add(oursSink, 0, 1.f);
#ifdef CARDRUNNER_HAVE_CLAW
    Sink clawSink;
    claw::tween::single_tweener claw(
        0, 1, 1, [&](double v) { clawSink.values[0] = static_cast<float>(v); },
        claw::tween::easing_quad::ease_out);
#endif
    for (int f = 0; f < 50; ++f) {
        floor.Step(floorSink);
        ours.manager().Update();
        bool ok = std::fabs(oursSink.values[0] - floorSink.values[0]) <= 1e-6f;
#ifdef CARDRUNNER_HAVE_CLAW
        claw.update(kDt);
        ok = ok && std::fabs(clawSink.values[0] - floorSink.values[0]) <= 1e-6f;
#endif
        if (!ok) {
            std::fprintf(stderr, "frame %d: floor %.7f ours %.7f\n", f, floorSink.values[0],
                         oursSink.values[0]);
            state.SkipWithError("eased values differ between the engines");
            return false;
        }
    }
    return true;
}

void BM_TweenStep_Floor(benchmark::State& state) {
    Sink sink;
    Floor floor(kCount, kLong);
    for (auto _ : state) floor.Step(sink);
    benchmark::DoNotOptimize(sink.values.data());
    Report(state, kCount, 0, 0, 1);
}
BENCHMARK(BM_TweenStep_Floor);

// Ours: what `add` makes, counted from an empty heap through its startup pass, then stepped every iteration.
void StepOurs(benchmark::State& state, Ours& ours, const std::function<void()>& add) {
    HeapUse heap;
    add();
    ours.manager().Update();
    heap.End();
    for (auto _ : state) ours.manager().Update();
    Report(state, kCount, heap.live, heap.allocs, kCount);
}

void BM_TweenStep_Ours(benchmark::State& state) {
    if (!EasedValuesAgree(state)) return;
    Sink sink;
    Ours ours(state.range(0) != 0);
    StepOurs(state, ours, [&] {
        for (int i = 0; i < kCount; ++i) ours.Add(sink, i, kLong);
    });
}
BENCHMARK(BM_TweenStep_Ours)->ArgName("tied")->Arg(0)->Arg(1);

// Three segments one after the other: a cursor into the current one, whose value goes to the sink's
// slot `slot(i, segment)` (a lambda, so that the loop stays a direct one).
template <class Slot>
void StepFloorSequences(benchmark::State& state, int slots, Slot slot) {
    Sink sink(slots);
    std::vector<float> elapsed(kCount, 0.f);
    std::vector<int> segment(kCount, 0);
    const float each = kLong / 3;
    for (auto _ : state) {
        for (size_t i = 0; i < elapsed.size(); ++i) {
            elapsed[i] += kDt;
            if (elapsed[i] >= each && segment[i] < 2) elapsed[i] -= each, ++segment[i];
            sink.values[slot(i, segment[i])] = OutQuad(std::min(1.f, elapsed[i] / each));
        }
    }
    benchmark::DoNotOptimize(sink.values.data());
    Report(state, kCount, 0, 0, 1);
}

void BM_SequenceStep_Floor(benchmark::State& state) {
    StepFloorSequences(state, kCount, [](size_t i, int) { return i; });
}
BENCHMARK(BM_SequenceStep_Floor);

void BM_SequenceStep_Ours(benchmark::State& state) {
    Sink sink;
    Ours ours(state.range(0) != 0);
    StepOurs(state, ours, [&] {
        for (int i = 0; i < kCount; ++i) ours.AddSequence(sink, i, kLong / 3);
    });
}
BENCHMARK(BM_SequenceStep_Ours)->ArgName("tied")->Arg(0)->Arg(1);

// The three segments write three slots of their own: the floor's cursor picks the slot as well.
void BM_CrossSequenceStep_Floor(benchmark::State& state) {
    StepFloorSequences(state, 3 * kCount,
                       [](size_t i, int segment) { return 3 * i + static_cast<size_t>(segment); });
}
BENCHMARK(BM_CrossSequenceStep_Floor);

void BM_CrossSequenceStep_Ours(benchmark::State& state) {
    Sink sink(3 * kCount);
    Ours ours(state.range(0) != 0);
    std::vector<eng::GameObject*> targets;
    for (int i = 0; i < 3 * kCount; ++i) targets.push_back(eng::GameObject::Create("target"));
    StepOurs(state, ours, [&] {
        for (int i = 0; i < kCount; ++i)
            ours.AddCrossSequence(sink, i, kLong / 3, &targets[3 * static_cast<size_t>(i)]);
    });
}
BENCHMARK(BM_CrossSequenceStep_Ours)->ArgName("tied")->Arg(0)->Arg(1);

// The game's own sequences are mostly transform shortcuts: a move, a scale and one axis of the local
// position, each on an object of its own (ours alone: the peers have no transforms to move).
void BM_ShortcutSequenceStep_Ours(benchmark::State& state) {
    Ours ours(state.range(0) != 0);
    std::vector<eng::Transform*> targets;
    for (int i = 0; i < 3 * kCount; ++i) targets.push_back(eng::GameObject::Create("target")->transform());
    StepOurs(state, ours, [&] {
        for (size_t i = 0; i < kCount; ++i) {
            eng::CreatorScope as(ours.tied ? ours.creator : nullptr);
            eng::Tweens::Sequence(ours.owner)
                .Append(eng::Tweens::DOMove(targets[3 * i], eng::Vector3(1), kLong / 3))
                .Append(eng::Tweens::DOScale(targets[3 * i + 1], 2, kLong / 3))
                .Append(eng::Tweens::DOLocalMoveY(targets[3 * i + 2], 1, kLong / 3));
        }
    });
}
BENCHMARK(BM_ShortcutSequenceStep_Ours)->ArgName("tied")->Arg(0)->Arg(1);

// Killing many tweens with no frame in between (a level restart, or a panel that restarts its
// animation many times in one frame): each case must cost the same per kill at any count.
constexpr int kKillCount = 16384;

// The context's teardown is left out of the time.
void TearDown(benchmark::State& state, std::unique_ptr<Ours>& ours) {
    state.PauseTiming();
    ours.reset();
    state.ResumeTiming();
}

// One tween on each of many objects, each killed by its target.
void BM_KillByTarget(benchmark::State& state) {
    Sink sink;
    for (auto _ : state) {
        state.PauseTiming();
        auto ours = std::make_unique<Ours>(state.range(0) != 0);
        std::vector<eng::GameObject*> owners;
        eng::CreatorScope as(ours->tied ? ours->creator : nullptr);
        for (int i = 0; i < kKillCount; ++i) {
            owners.push_back(eng::GameObject::Create("o"));
            eng::Tweens::To(
                owners.back(), [] { return 0.f; }, [](float) {}, 1.f, kLong);
        }
        ours->manager().Update();
        state.ResumeTiming();
        for (eng::GameObject* o : owners) eng::Tweens::Kill(o);
        TearDown(state, ours);
    }
    Report(state, kKillCount, 0, 0, 1);
}
BENCHMARK(BM_KillByTarget)->ArgName("tied")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One object whose tween is killed and started again, many times in one frame.
void BM_KillAndRestartOnOneTarget(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ours = std::make_unique<Ours>();
        ours->manager().Update();
        state.ResumeTiming();
        for (int i = 0; i < kKillCount; ++i) {
            eng::Tweens::Kill(ours->owner);
            eng::Tweens::To(
                ours->owner, [] { return 0.f; }, [](float) {}, 1.f, kLong);
        }
        TearDown(state, ours);
    }
    Report(state, kKillCount, 0, 0, 1);
}
BENCHMARK(BM_KillAndRestartOnOneTarget)->Unit(benchmark::kMillisecond);

// Many tweens, each with an id of its own, killed by id.
void BM_KillById(benchmark::State& state) {
    std::vector<std::string> ids;
    for (int i = 0; i < kKillCount; ++i) ids.push_back("t" + std::to_string(i));
    for (auto _ : state) {
        state.PauseTiming();
        auto ours = std::make_unique<Ours>();
        for (int i = 0; i < kKillCount; ++i)
            eng::Tweens::To(
                ours->owner, [] { return 0.f; }, [](float) {}, 1.f, kLong)
                .SetId(ids[static_cast<size_t>(i)]);
        ours->manager().Update();
        state.ResumeTiming();
        for (const std::string& id : ids) eng::Tweens::Kill(id);
        TearDown(state, ours);
    }
    Report(state, kKillCount, 0, 0, 1);
}
BENCHMARK(BM_KillById)->Unit(benchmark::kMillisecond);

#ifdef CARDRUNNER_HAVE_TWEENY
// Tweeny counts time in whole steps: here tenths of a frame-sixtieth (1/600 s), so a frame is 10.
constexpr int kTweenyPerSecond = 600;
constexpr int kTweenyFrame = kTweenyPerSecond / 60;

// A tweeny tween through `segments` points after 0 (each one more than the last, eased out-quad over
// `seconds`), writing through the shared setter.
tweeny::tween<float> TweenyTween(Sink& sink, int i, int segments, float seconds) {
    auto t = tweeny::from(0.f);
    for (int k = 1; k <= segments; ++k)
        t.to(static_cast<float>(k))
            .during(static_cast<uint32_t>(seconds * kTweenyPerSecond))
            .via(tweeny::easing::quadraticOut);
    t.onStep([set = sink.Setter(i)](float v) {
        set(v);
        return false;
    });
    return t;
}

bool TweenyAgrees(benchmark::State& state) {
    Sink floorSink, tweenySink;
    Floor floor(1, 1.f);
    auto t = TweenyTween(tweenySink, 0, 1, 1.f);
    for (int f = 0; f < 50; ++f) {
        floor.Step(floorSink);
        t.step(static_cast<int32_t>(kTweenyFrame));
        // Within what one of its whole time steps moves the value (the curve's slope is at most 2).
        if (std::fabs(tweenySink.values[0] - floorSink.values[0]) > 2.f / kTweenyPerSecond) {
            std::fprintf(stderr, "frame %d: floor %.7f tweeny %.7f\n", f, floorSink.values[0],
                         tweenySink.values[0]);
            state.SkipWithError("eased values differ between the engines");
            return false;
        }
    }
    return true;
}

void TweenySteps(benchmark::State& state, int segments) {
    if (!TweenyAgrees(state)) return;
    Sink sink;
    HeapUse heap;
    std::vector<tweeny::tween<float>> tweens;
    for (int i = 0; i < kCount; ++i) tweens.push_back(TweenyTween(sink, i, segments, kLong / segments));
    for (auto& t : tweens) t.step(static_cast<int32_t>(kTweenyFrame));
    heap.End();
    for (auto _ : state)
        for (auto& t : tweens) t.step(static_cast<int32_t>(kTweenyFrame));
    benchmark::DoNotOptimize(sink.values.data());
    Report(state, kCount, heap.live, heap.allocs, kCount);
}

void BM_TweenStep_Tweeny(benchmark::State& state) {
    TweenySteps(state, 1);
}
BENCHMARK(BM_TweenStep_Tweeny);

void BM_SequenceStep_Tweeny(benchmark::State& state) {
    TweenySteps(state, 3);
}
BENCHMARK(BM_SequenceStep_Tweeny);

// Tweeny has no sequence of tweens on different values: one tween through three points whose step
// writes the slot of the segment it is in does the same work.
void BM_CrossSequenceStep_Tweeny(benchmark::State& state) {
    Sink sink(3 * kCount);
    HeapUse heap;
    std::vector<tweeny::tween<float>> tweens;
    for (int i = 0; i < kCount; ++i) {
        auto t = tweeny::from(0.f);
        for (int k = 1; k <= 3; ++k)
            t.to(static_cast<float>(k))
                .during(static_cast<uint32_t>(kLong / 3 * kTweenyPerSecond))
                .via(tweeny::easing::quadraticOut);
        t.onStep([&sink, i](tweeny::tween<float>& tw, float v) {
            sink.values[3 * static_cast<size_t>(i) + tw.point()] = v - static_cast<float>(tw.point());
            return false;
        });
        tweens.push_back(std::move(t));
    }
    for (auto& t : tweens) t.step(static_cast<int32_t>(kTweenyFrame));
    heap.End();
    for (auto _ : state)
        for (auto& t : tweens) t.step(static_cast<int32_t>(kTweenyFrame));
    benchmark::DoNotOptimize(sink.values.data());
    Report(state, kCount, heap.live, heap.allocs, kCount);
}
BENCHMARK(BM_CrossSequenceStep_Tweeny);
#endif

#ifdef CARDRUNNER_HAVE_CLAW
void BM_TweenStep_Claw(benchmark::State& state) {
    Sink sink;
    HeapUse heap;
    std::vector<claw::tween::single_tweener> tweens;
    for (int i = 0; i < kCount; ++i) {
        auto set = sink.Setter(i);
        tweens.emplace_back(
            0, 1, kLong, [set](double v) { set(static_cast<float>(v)); }, claw::tween::easing_quad::ease_out);
    }
    for (auto& t : tweens) t.update(kDt);
    heap.End();
    for (auto _ : state)
        for (auto& t : tweens) t.update(kDt);
    benchmark::DoNotOptimize(sink.values.data());
    // The tweens sit inline in the vector: their size counts as held memory too.
    Report(state, kCount, heap.live, heap.allocs, kCount);
}
BENCHMARK(BM_TweenStep_Claw);

// Claw's sequences of three tweens, the k-th of sequence i writing the sink's slot `slot(i, k)`.
void StepClawSequences(benchmark::State& state, int slots, int (*slot)(int i, int k)) {
    Sink sink(slots);
    HeapUse heap;
    std::vector<claw::tween::tweener_sequence> seqs;
    for (int i = 0; i < kCount; ++i) {
        seqs.emplace_back();
        for (int k = 0; k < 3; ++k) {
            auto set = sink.Setter(slot(i, k));
            seqs.back().insert(claw::tween::single_tweener(
                0, 1, kLong / 3, [set](double v) { set(static_cast<float>(v)); },
                claw::tween::easing_quad::ease_out));
        }
    }
    for (auto& s : seqs) s.update(kDt);
    heap.End();
    for (auto _ : state)
        for (auto& s : seqs) s.update(kDt);
    benchmark::DoNotOptimize(sink.values.data());
    Report(state, kCount, heap.live, heap.allocs, kCount);
}

void BM_SequenceStep_Claw(benchmark::State& state) {
    StepClawSequences(state, kCount, [](int i, int) { return i; });
}
BENCHMARK(BM_SequenceStep_Claw);

void BM_CrossSequenceStep_Claw(benchmark::State& state) {
    StepClawSequences(state, 3 * kCount, [](int i, int k) { return 3 * i + k; });
}
BENCHMARK(BM_CrossSequenceStep_Claw);
#endif

}  // namespace

BENCHMARK_MAIN();
