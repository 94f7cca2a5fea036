// The frames of the monster album's opening, drawn by the OpenGL back end in a 540 x 960 window (run it
// under xvfb-run for software GL): the album opens at once and its 35 pictures arrive through the asset
// loader over the next frames. The counters give the slowest frame of the opening and the median frame
// before and during it, in milliseconds; BM_AlbumPaintedInTheFrame is the same opening with every picture
// painted in the frame that first shows it, as it would be without the loader. With
// CARDRUNNER_BENCH_FRAMES set every frame's time is written to standard error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_game.h"
#include "collection/album/monster_list_panel.h"
#include "gl_window.h"
#include "platform/input/input.h"
#include "runner/game_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"

namespace {

struct Game {
    eng::Context ctx;
    Game() {
        bench::StartGame(ctx, {{"GuideGame", 0}});
        for (int i = 0; i < 60 * 8; ++i) ctx.engine().Tick(1.f / 60);
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Opening(benchmark::State& state, bool paintInTheFrame) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display (run under xvfb-run)");
    crtest::GLWindow window("bench", 540, 960);
    if (!window.ok()) return state.SkipWithError(window.error().c_str());
    double slowest = 0, before = 0, during = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        game->ctx.Service<eng::Input>().SetScreenSize(540, 960);
        game->ctx.time().SetRealTime(true);  // a played window run: its frames never wait for the painter
        std::vector<double> ms, tickMs;
        auto frame = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            game->ctx.engine().Tick(1.f / 60);
            const auto t1 = std::chrono::steady_clock::now();
            window.Draw(game->ctx);
            window.Finish();
            tickMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            window.Finish();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        };
        state.ResumeTiming();
        for (int i = 0; i < 30; ++i) frame();
        cr::GameFacade::ShowView(cr::ViewName::MonsterListPanel);
        if (paintInTheFrame) {
            auto* album = dynamic_cast<cr::MonsterListPanelMediator*>(
                cr::GameFacade::Instance().RetrieveMediator(cr::MonsterListPanelMediator::NAME));
            for (auto& tile : album->monsterItemHandlers) {
                tile->icon->sprite = "CardCover/" + tile->monsterInfo.name;
                tile->icon->SetEnabled(true);
            }
        }
        for (int i = 0; i < 90; ++i) frame();
        state.PauseTiming();
        if (std::getenv("CARDRUNNER_BENCH_FRAMES"))
            for (size_t i = 0; i < ms.size(); ++i)
                std::fprintf(stderr, "frame %zu: %.2f ms (update %.2f)\n", i, ms[i], tickMs[i]);
        before = Median({ms.begin(), ms.begin() + 30});
        during = Median({ms.begin() + 30, ms.end()});
        slowest = *std::max_element(ms.begin() + 30, ms.end());
        game.reset();
        state.ResumeTiming();
    }
    state.counters["slowestMs"] = slowest;
    state.counters["medianBeforeMs"] = before;
    state.counters["medianDuringMs"] = during;
}

void BM_AlbumOpening(benchmark::State& state) {
    Opening(state, false);
}
void BM_AlbumPaintedInTheFrame(benchmark::State& state) {
    Opening(state, true);
}
BENCHMARK(BM_AlbumOpening)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AlbumPaintedInTheFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
