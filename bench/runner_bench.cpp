// One runner frame of a built level during the run: headless (the fixed physics step with the runner's
// triggers, the spline follower, the character's animator, the camera brain and every road card's sway), and
// the same frame drawn by the OpenGL back end in a 540 x 960 window (run it under xvfb-run for software GL).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_game.h"
#include "data/data_manager.h"
#include "gl_window.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/tween/tween.h"
#include "runner/game_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace {

struct Game {
    eng::Context ctx;
    Game() { bench::StartGame(ctx); }
    void Tick() { ctx.engine().Tick(1.f / 60); }
    cr::GameManager& gm() { return *cr::GameManager::Instance(); }
    // The level is built and the run has begun, with money enough that no card stops it.
    void StartRun() {
        for (int i = 0;
             i < 60 * 10 && !(cr::GameManager::Instance() && gm().gameState == cr::GameState::InitCompete);
             ++i)
            Tick();
        cr::EventManager::Instance().EventTrigger(cr::EventName::ClickStartGame);
        cr::DataManager::Instance().curMoney = 100000;
        for (int i = 0; i < 30; ++i) Tick();
    }
};

void BM_RunnerFrame(benchmark::State& state) {
    Game game;
    game.StartRun();
    int restarts = 0;
    for (auto _ : state) {
        if (game.gm().gameState != cr::GameState::Running) {
            // The road ended: build the level again, untimed.
            state.PauseTiming();
            game.gm().InitGame();
            game.StartRun();
            ++restarts;
            state.ResumeTiming();
        }
        game.Tick();
    }
    state.counters["tweens"] = eng::Tweens::PlayingCount();
    state.counters["restarts"] = restarts;
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond);

void BM_RunnerWindowFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display (run under xvfb-run)");
    crtest::GLWindow window("bench", 540, 960);
    if (!window.ok()) return state.SkipWithError(window.error().c_str());
    Game game;
    game.ctx.Service<eng::Input>().SetScreenSize(540, 960);
    game.StartRun();
    window.Draw(game.ctx);  // the first frame uploads meshes, sprites and glyphs
    window.Finish();
    for (auto _ : state) {
        if (game.gm().gameState != cr::GameState::Running) {
            state.PauseTiming();
            game.gm().InitGame();
            game.StartRun();
            state.ResumeTiming();
        }
        game.Tick();
        window.Draw(game.ctx);
        window.Finish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (const char* shot = std::getenv("CARDRUNNER_BENCH_SHOT")) window.SavePng(shot, nullptr);
}
BENCHMARK(BM_RunnerWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
