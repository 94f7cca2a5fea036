// Cost of animating characters: the roster's models running, cross-fading between the runner's states every
// few frames (blend trees, fades, transitions and markers included), one engine frame at a time without
// drawing. Arguments: the number of characters.
#include <benchmark/benchmark.h>

#include "platform/anim/anim.h"
#include "platform/core/core.h"
#include "platform/resources/resources.h"
#include "services/characters/character_looks.h"
#include "services/characters/character_templates.h"

namespace {

using namespace eng;

void BM_CharactersCrossFading(benchmark::State& state) {
    Context ctx;
    ctx.log().SetEcho(false);
    cr::RegisterCharacterTemplates(ctx);
    const auto& looks = cr::CharacterLooks();
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* g = ctx.Service<Resources>().Instantiate(
            "Character/" + looks[static_cast<size_t>(i) % looks.size()].name);
        g->transform()->SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
        auto* a = g->GetComponent<Animator>();
        a->SetFloat("RunBlend", 1);
        a->CrossFade("Run Blend", 0.1f);
        animators.push_back(a);
    }
    const char* states[] = {"ObstacleHit", "Run Blend", "Blend Tree", "Run Blend"};
    ctx.engine().Tick(1.f / 60);
    int frame = 0;
    for (auto _ : state) {
        // Every character changes state twice a second, each on its own frame.
        for (size_t i = 0; i < animators.size(); ++i)
            if ((frame + static_cast<int>(i)) % 30 == 0)
                animators[i]->CrossFade(states[(frame / 30 + i) % 4], 0.15f);
        ctx.engine().Tick(1.f / 60);
        ++frame;
    }
    state.counters["characters"] = static_cast<double>(animators.size());
    // Seconds of frame time per character.
    state.counters["perCharacter"] =
        benchmark::Counter(static_cast<double>(animators.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CharactersCrossFading)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
