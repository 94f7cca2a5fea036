// The whole game in a 540 x 960 window drawn by the OpenGL back end (run it under xvfb-run -a for software
// GL), walked through its scenes by driver commands as a player would: the start-up up to the menu, the
// menu, the road, a battle, the won level, the contest table and the arcade yard. Per scene the counters
// give the median and the longest frame (tick and draw, milliseconds), the resident size when the scene
// ends (MiB, /proc/self/status VmRSS) and the texel bytes of the textures then held ("TexMiB": under a
// software rasteriser they are part of the resident size); "peakMiB" is the highest resident size of the
// run. With CARDRUNNER_BENCH_FRAMES set every frame's time is written to standard error; with
// CARDRUNNER_BENCH_SHOTS=DIR each scene's last frame is written there as SCENE.png, to compare the looks
// of two builds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "gl_window.h"
#include "platform/app/automation_driver.h"
#include "platform/app/heap_keeper.h"
#include "platform/core/core.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"
#include "shell/startup/game_install.h"

namespace {

struct Scene {
    const char* name;
    const char* commands;  // driver lines; the frames they advance are the scene's
};

// Seed 5 takes level index 0's road to its battle as the results scenario does.
const std::vector<Scene>& Walk() {
    static const std::vector<Scene> walk = {
        {"startup", "wait 4"},
        {"menu", "wait 2"},
        {"road",
         "click Canvas/0/MenuPanel/StartBtn\ndrag 540 700 740 700 0.5\nwait 8\n"
         "drag 740 700 240 700 0.5\nwait 28.1"},
        // The last card of the hand dragged into the one slot, as the battle scenario does, then the fight.
        {"battle",
         "pointer down 716 420\nwait 0.05\npointer move 672 488.5\nwait 0.05\npointer move 628 557\n"
         "wait 0.05\npointer move 584 625.5\nwait 0.05\npointer move 540 694\nwait 0.3\n"
         "pointer up 540 694\nwait 0.1\nfight\nwait 2"},
        {"won", "result win\nwait 3"},
        {"contest",
         "click Canvas/1/FinishSuccessPanel/Window/SkipBtn\nwait 6\nset guide.guide_Card 0\n"
         "set cards.101 1\nset cards.102 1\nset cards.103 1\ncontest 1\nwait 1\ncontest pick 101\n"
         "contest pick 102\ncontest pick 103\ncontest confirm\nwait 0.5\ncontest accept\nwait 3"},
        // The yard with points on its pile, the avatar walked onto it as the arcade's window test does.
        {"arcade",
         "set arc.oriPointNum 14\ntransition ArcadeIdle\nwait 3\njoystick -0.62 0.9\nwait 0.9\n"
         "joystick 0 0\nwait 1.5"},
    };
    return walk;
}

double ResidentMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::string(field).size()) / 1024;
    return 0;
}

void BM_WindowScenes(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display (run under xvfb-run)");
    for (auto _ : state) {
        crtest::GLWindow window("bench", 540, 960);
        if (!window.ok()) return state.SkipWithError(window.error().c_str());
        window.renderer().SetPaintBudget(eng::Renderer::kWindowPaintBudgetMs);  // as the game's window does
        eng::Context ctx;
        ctx.log().SetEcho(false);
        ctx.SeedRandom(5);
        ctx.Service<eng::Resources>().SetRoot(CARDRUNNER_ASSETS_DIR);
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        eng::HostSettings host;
        host.channel = "none";
        eng::InstallHost(std::make_unique<eng::DesktopHost>(host));
        ctx.Service<eng::Input>().SetScreenSize(540, 960);
        cr::InstallGame(ctx);
        ctx.scenes().BeginApplication(cr::kFirstScene);
        eng::AutomationDriver driver(ctx);
        eng::HeapKeeper heap;  // as the game's window has
        std::vector<double> ms;
        driver.stepFrame = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            ctx.engine().Tick(eng::AutomationDriver::kFrameSeconds);
            window.Draw(ctx);
            window.Finish();
            heap.Frame();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        };
        const bool print = std::getenv("CARDRUNNER_BENCH_FRAMES") != nullptr;
        for (const Scene& scene : Walk()) {
            ms.clear();
            std::string commands = scene.commands;
            for (size_t at = 0; at < commands.size();) {
                size_t end = std::min(commands.find('\n', at), commands.size());
                const std::string answer = driver.Execute(commands.substr(at, end - at));
                if (print) std::fprintf(stderr, "%s\n", answer.substr(0, 300).c_str());
                if (answer.find("\"ok\":false") != std::string::npos)
                    return state.SkipWithError((std::string(scene.name) + ": " + answer).c_str());
                at = end + 1;
            }
            std::vector<double> sorted = ms;
            std::sort(sorted.begin(), sorted.end());
            const std::string name = scene.name;
            state.counters[name + "MedianMs"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
            state.counters[name + "LongestMs"] = sorted.empty() ? 0 : sorted.back();
            state.counters[name + "MiB"] = ResidentMiB("VmRSS:");
            state.counters[name + "TexMiB"] =
                static_cast<double>(window.renderer().textureBytes()) / (1 << 20);
            if (const char* dir = std::getenv("CARDRUNNER_BENCH_SHOTS")) {
                window.renderer().SetPaintBudget(eng::Renderer::kNoPaintBudget);  // as the screenshot command
                window.Draw(ctx);
                window.SavePng(std::string(dir) + "/" + name + ".png", nullptr);
                window.renderer().SetPaintBudget(eng::Renderer::kWindowPaintBudgetMs);
            }
            if (print)
                for (size_t i = 0; i < ms.size(); ++i)
                    std::fprintf(stderr, "%s %zu: %.2f ms\n", scene.name, i, ms[i]);
        }
        state.counters["peakMiB"] = ResidentMiB("VmHWM:");
    }
}
BENCHMARK(BM_WindowScenes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
