// Cost of drawing one frame of a busy scene (1,000 meshes, 200 UI images, 50 texts) at 540 x 960 with the
// OpenGL back end in a window (run it under xvfb-run on a machine without a display). With
// CARDRUNNER_BENCH_SHOT=FILE the last frame is also written as PNG, to look at.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "gl_window.h"
#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using namespace eng;

// Objects are created in the current context, so one must exist before the call.
void BuildBusyScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 8, -12});
    cam->transform()->SetEulerAngles({30, 0, 0});
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
    const PrimitiveType kinds[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                   PrimitiveType::Capsule};
    for (int i = 0; i < 1000; ++i) {
        // Dividing by 6 and 4 spreads the remainders over 0 to 1, so red and green run from 0.3 to
        // 1. For i = 3 they are 0.65 and 0.825. The cycles of 7 and 5 give 35 different colours.
        Color c(0.3f + 0.7f * static_cast<float>(i % 7) / 6, 0.3f + 0.7f * static_cast<float>(i % 5) / 4,
                0.6f);
        GameObject* g = CreatePrimitive(kinds[i % 4], "m" + std::to_string(i), c);
        // 25 columns from -12 to 12 and 40 rows from 0 to 46.8; i / 25 must stay an integer
        // division, or the rows would slant.
        g->transform()->SetPosition(
            {static_cast<float>(i % 25) - 12, 0.5f, static_cast<float>(i / 25) * 1.2f});
        g->transform()->SetLocalScale(Vector3(0.6f));
        // The same i % 4 picks the shape, so the contact shadows fall to the 250 boxes.
        g->GetComponent<MeshRenderer>()->contactShadow = i % 4 == 0;
    }
    GameObject* canvas = CreateCanvas("Canvas", 2);
    const char* sprites[] = {"Icons/Coin", "Icons/Gem", "Button/Green", "UI/Frame", ""};
    for (int i = 0; i < 200; ++i) {
        GameObject* g =
            GameObject::Create<RectTransform>("img" + std::to_string(i), canvas->transform()->GetChild(0));
        // The cast is valid because the object was created with a RectTransform. The images form
        // 10 columns at x 60 to 960 and 20 rows at y 300 to 1630; at 80 by 60 in cells of 100 by
        // 70 they don't overlap.
        static_cast<RectTransform*>(g->transform())
            ->SetAnchoredBox(
                {0, 0}, {60.f + static_cast<float>(i % 10) * 100, 300.f + static_cast<float>(i / 10) * 70},
                {80, 60});
        auto* img = g->AddComponent<Image>();
        img->sprite = sprites[i % 5];
        img->SetColor(Color(1, 1, 1, 0.9f));
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* g =
            GameObject::Create<RectTransform>("txt" + std::to_string(i), canvas->transform()->GetChild(1));
        // Two columns centred on 270 and 810, 25 rows from 200 to 1760. The texts sit under the
        // canvas's second child, the images under its first.
        static_cast<RectTransform*>(g->transform())
            ->SetAnchoredBox(
                {0, 0}, {270.f + static_cast<float>(i % 2) * 540, 200.f + static_cast<float>(i / 2) * 65},
                {500, 60});
        auto* t = g->AddComponent<Text>();
        // The number makes each string different, from 0 to 49 * 137 = 6713, so no two texts share
        // a layout.
        t->SetText("金币 " + std::to_string(i * 137) + " 卡牌跑酷");
        t->fontSize = 40;
        t->alignment = TextAnchor::MiddleCenter;
        t->outlineWidth = i % 3 == 0 ? 2.f : 0.f;
    }
}

void BM_RenderBusyFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display (run under xvfb-run)");
    // Declared before the context, so the window is destroyed after it.
    crtest::GLWindow window("bench", 540, 960);
    if (!window.ok()) return state.SkipWithError(window.error().c_str());
    Context ctx;
    // Matches the window's size, so the layout is made for the pixels that are drawn.
    ctx.Service<Input>().SetScreenSize(540, 960);
    BuildBusyScene();
    // The scene is ticked once and never in the loop: the timing covers drawing alone.
    ctx.engine().Tick(1.f / 60);
    window.Draw(ctx);  // the first frame uploads meshes, sprites and glyphs
    window.Finish();
    for (auto _ : state) {
        window.Draw(ctx);
        window.Finish();
    }
    // A reference into the renderer, so the counters are read from it before the context shuts
    // down.
    const DrawList& frame = window.renderer().lastFrame();
    state.counters["meshes"] = static_cast<double>(frame.meshes.size());
    state.counters["uiTriangles"] = static_cast<double>(frame.uiTriangleCount());
    if (const char* shot = std::getenv("CARDRUNNER_BENCH_SHOT")) window.SavePng(shot, nullptr);
    ctx.Shutdown();
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
