// Draws every character of the roster side by side in an OpenGL window and writes the frame as PNG:
//   character_showcase OUT.png [STATE [SECONDS [NAME]]]
// STATE is a runner animator state ("Run Blend" by default, at full run); SECONDS of animation are played
// first (default 1.3); with NAME only that character is shown, close up, and with "none" only the stage. On
// standard output: one line of JSON per character with its name and its box on the image (pixels from the
// top-left), for tests that judge the picture.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gl_window.h"
#include "platform/anim/anim.h"
#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/resources/resources.h"
#include "services/characters/character_looks.h"
#include "services/characters/character_templates.h"

namespace {

using namespace eng;

constexpr int kWidth = 1280, kHeight = 720;

struct Shown {
    std::string name;
    GameObject* model;
};

std::vector<Shown> BuildStage(const std::string& state, const std::string& only) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 34;
    camera->backgroundColor = {0.55f, 0.78f, 0.98f};
    bool all = only.empty() || only == "none";
    cam->transform()->SetPosition(all ? Vector3(0, 4.1f, -9.4f) : Vector3(0, 1.5f, -5.2f));
    cam->transform()->SetEulerAngles({all ? 18.f : 6.f, 0, 0});
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetEulerAngles({48, 28, 0});
    sun->intensity = 0.62f;
    sun->ambient = {0.52f, 0.52f, 0.58f};
    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground", {0.55f, 0.82f, 0.45f});
    ground->transform()->SetLocalScale({3, 1, 3});
    GameObject* road = CreatePrimitive(PrimitiveType::Box, "Road", {0.95f, 0.86f, 0.62f});
    road->transform()->SetPosition({0, 0.005f, 1});
    road->transform()->SetLocalScale({15, 0.01f, 4.6f});

    std::vector<Shown> shown;
    auto& resources = Context::Current().Service<Resources>();
    const auto& looks = cr::CharacterLooks();
    for (size_t i = 0; i < looks.size(); ++i) {
        if (!only.empty() && looks[i].name != only && only != "none") continue;
        // Two rows, the back one in the gaps of the front one.
        int row = static_cast<int>(i % 2), col = static_cast<int>(i / 2);
        float x = all ? (static_cast<float>(col) - 2.5f + (row ? 0.5f : 0.f)) * 1.6f : 0;
        GameObject* g = resources.Instantiate("Character/" + looks[i].name);
        g->transform()->SetPosition({x, 0, row ? 1.9f : -0.7f});
        g->transform()->SetEulerAngles({0, 180 + (all ? -x * 4 : 25.f), 0});
        auto* animator = g->GetComponent<Animator>();
        animator->SetFloat("RunBlend", 1);
        animator->SetFloat("Blend", static_cast<float>(i % 4));
        animator->Play(state, 0, static_cast<float>(i) * 0.37f);
        if (only == "none") g->SetActive(false);  // the stage alone, for comparison
        shown.push_back({looks[i].name, g});
    }
    return shown;
}

// The box of a model on the image: its renderers' bounds projected, from the top-left.
void PrintBoxes(const std::vector<Shown>& shown) {
    for (const Shown& s : shown) {
        crtest::ScreenBox box;
        box.AddRenderers(*Camera::main(), {kWidth, kHeight}, s.model);
        crtest::PrintBox(s.name, box);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: character_showcase OUT.png [STATE [SECONDS]]\n");
        return 2;
    }
    std::string state = argc > 2 ? argv[2] : "Run Blend";
    float seconds = argc > 3 ? std::stof(argv[3]) : 1.3f;
    std::string only = argc > 4 ? argv[4] : "";
    crtest::GLWindow window("Characters", kWidth, kHeight, crtest::GLWindow::Text::None);
    if (!window.ok()) {
        std::fprintf(stderr, "%s\n", window.error().c_str());
        return 1;
    }
    Context ctx;
    ctx.log().SetEcho(false);
    ctx.Service<Input>().SetScreenSize(kWidth, kHeight);
    cr::RegisterCharacterTemplates(ctx);
    auto shown = BuildStage(state, only);
    for (float t = 0; t < seconds; t += 1.f / 60) ctx.engine().Tick(1.f / 60);
    window.Draw(ctx);
    std::string error;
    int status = 1;
    if (window.SavePng(argv[1], &error)) {
        PrintBoxes(shown);
        status = 0;
    } else {
        std::fprintf(stderr, "no picture: %s\n", error.c_str());
    }
    ctx.Shutdown();
    return status;
}
