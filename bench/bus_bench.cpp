// Removing bus listeners by owner: one owner holds n listeners of one channel (told apart by their
// keys, or all equal), and every one is removed again, oldest or newest first. Reported: "ns" per
// removal; it must stay the same at any n.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/core.h"
#include "shell/bus/event_manager.h"

namespace {

enum Order { kOldestFirst, kNewestFirst, kEqualNewestFirst };

void BM_RemoveByOwner(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto order = static_cast<Order>(state.range(1));
    std::vector<char> keys(static_cast<size_t>(n));
    auto key = [&](int i) -> const void* {
        return order == kEqualNewestFirst ? keys.data() : &keys[size_t(i)];
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto ctx = std::make_unique<eng::Context>();
        auto& bus = cr::EventManager::Instance();
        eng::GameObject* owner = eng::GameObject::Create("owner");
        for (int i = 0; i < n; ++i) bus.AddEventListener<>("E", cr::Listener<>::Bound(owner, key(i), [] {}));
        state.ResumeTiming();
        for (int k = 0; k < n; ++k) {
            const int i = order == kOldestFirst ? k : n - 1 - k;
            bus.RemoveEventListener<>("E", cr::Listener<>::Bound(owner, key(i), {}));
        }
        state.PauseTiming();
        if (bus.ListenerCount(cr::EventManager::KeyOf<>("E")) != 0) state.SkipWithError("a listener stayed");
        ctx.reset();
        state.ResumeTiming();
    }
    state.counters["ns"] = benchmark::Counter(static_cast<double>(state.iterations() * n),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RemoveByOwner)
    ->ArgNames({"n", "order"})
    ->ArgsProduct({{1024, 4096, 16384, 32768}, {kOldestFirst, kNewestFirst, kEqualNewestFirst}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
