// Draws every character of the roster side by side in an OpenGL window and writes the frame as PNG:
//   character_showcase OUT.png [STATE [SECONDS [NAME]]]
// STATE is a runner animator state ("Run Blend" by default, at full run); SECONDS of animation are played
// first (default 1.3); with NAME only that character is shown, close up, and with "none" only the stage. On
// standard output: one line of JSON per character with its name and its box on the image (pixels from the
// top-left), for tests that judge the picture.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/anim/anim.h"
#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/render.h"
#include "platform/resources/resources.h"
#include "runner/characters/character_looks.h"
#include "runner/characters/character_templates.h"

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
    Camera* camera = Camera::main();
    for (const Shown& s : shown) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (MeshRenderer* r : s.model->GetComponentsInChildren<MeshRenderer>()) {
            auto [mn, mx] = r->mesh->Bounds();
            Matrix4 m = r->transform()->localToWorldMatrix();
            for (int c = 0; c < 8; ++c) {
                Vector3 local{c & 1 ? mx.x : mn.x, c & 2 ? mx.y : mn.y, c & 4 ? mx.z : mn.z};
                Vector3 p = camera->WorldToScreenPoint(Vector3(m * Vector4(local, 1)), {kWidth, kHeight});
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, kHeight - p.y), y1 = std::max(y1, kHeight - p.y);
            }
        }
        std::printf("{\"name\":\"%s\",\"box\":[%d,%d,%d,%d]}\n", s.name.c_str(), static_cast<int>(x0),
                    static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1));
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
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("Characters", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    std::string error;
    auto renderer = gl ? GLRenderer::Create(nullptr, &error) : nullptr;
    int status = 1;
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s %s\n", error.c_str(), SDL_GetError());
    } else {
        Context ctx;
        ctx.log().SetEcho(false);
        ctx.Service<Input>().SetScreenSize(kWidth, kHeight);
        cr::RegisterCharacterTemplates(ctx);
        auto shown = BuildStage(state, only);
        for (float t = 0; t < seconds; t += 1.f / 60) ctx.engine().Tick(1.f / 60);
        renderer->ClearTarget(kWidth, kHeight);
        renderer->Render(ctx, {0, 0, kWidth, kHeight});
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        if (renderer->ReadPixels(px, w, h) && WritePng(argv[1], w, h, px, &error)) {
            PrintBoxes(shown);
            status = 0;
        } else {
            std::fprintf(stderr, "no picture: %s\n", error.c_str());
        }
        renderer.reset();
        ctx.Shutdown();
    }
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
