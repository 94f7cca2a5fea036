// Draws a runner road bent along a winding spline, seen through a virtual camera that follows a runner on
// it, and writes the frame as PNG: `road_shot FILE [SECONDS]`. Run under xvfb-run on a machine without a
// display; the window test judges its pixels.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gl_window.h"
#include "platform/camera/camera_rig.h"
#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/spline/spline.h"

namespace {

using namespace eng;

// Quads across the road between `x0` and `x1` at height `y`, from z = 0 to `length` in `steps`, facing up.
void AddSurface(Mesh& m, float x0, float x1, float y, float length, int steps) {
    // Indices count from the vertices already in the mesh, so Strips can put several surfaces into
    // one mesh without the second pointing at the first one's corners.
    auto base = static_cast<uint32_t>(m.vertices.size());
    for (int k = 0; k <= steps; ++k)
        for (float x : {x0, x1}) {
            m.vertices.push_back({x, y, length * k / steps});
            m.normals.push_back({0, 1, 0});
        }
    for (uint32_t k = 0; k < static_cast<uint32_t>(steps); ++k) {
        uint32_t a = base + 2 * k;
        // Row k holds a (at x0) and a + 1 (at x1), the next row a + 2 and a + 3; the first quad of
        // an empty mesh gives 0, 2, 1 and 1, 2, 3. This winding faces up, like the normals, only
        // while x0 < x1.
        m.triangles.insert(m.triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
}

std::shared_ptr<Mesh> Strips(std::initializer_list<std::pair<float, float>> spans, float y, float length,
                             float drawnLength, int steps) {
    auto m = std::make_shared<Mesh>();
    for (auto [x0, x1] : spans) AddSurface(*m, x0, x1, y, drawnLength, steps);
    // An unused vertex at the block's far end keeps the block length when only part of it is drawn.
    if (drawnLength < length) {
        m->vertices.push_back({0, y, length});
        // Normals stay parallel to the vertices, one for one, even for the vertex no triangle
        // uses.
        m->normals.push_back({0, 1, 0});
    }
    return m;
}

GameObject* Deformed(const char* name, SplineComputer* spline, std::shared_ptr<Mesh> mesh, Color color) {
    GameObject* g = GameObject::Create(name, spline->transform());
    auto* d = g->AddComponent<SplineMeshDeformer>();
    d->spline = spline;
    d->SetSourceMesh(std::move(mesh));
    g->AddComponent<MeshRenderer>()->sharedMaterial = std::make_shared<Material>(color);
    return g;
}

void BuildScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    cam->AddComponent<CameraBrain>();
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetEulerAngles({55, -35, 0});
    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground", {0.45f, 0.74f, 0.38f});
    ground->transform()->SetPosition({20, -0.05f, 90});
    ground->transform()->SetLocalScale({30, 1, 30});

    auto* road = GameObject::Create("Road")->AddComponent<SplineComputer>();
    // The road runs straight for 30 units and then swings towards +x; the window test relies on
    // this when it expects the road's centre further right near the horizon than at the bottom.
    road->SetPoints({{0, 0, 0},
                     {0, 0, 30},
                     {12, 0, 55},
                     {30, 0, 62},
                     {45, 0, 80},
                     {40, 0, 105},
                     {22, 0, 120},
                     {20, 0, 140},
                     {30, 0, 160},
                     {30, 0, 175}});
    // The heights 0.02, 0.04 and 0.06 keep asphalt, dashes and kerbs apart from each other and
    // above the ground at -0.05, so no two surfaces compete at the same depth.
    Deformed("Asphalt", road, Strips({{-2.5f, 2.5f}}, 0.02f, 5, 5, 8), {0.34f, 0.36f, 0.44f});
    Deformed("Kerbs", road, Strips({{-2.9f, -2.5f}, {2.5f, 2.9f}}, 0.06f, 5, 5, 8), {0.96f, 0.96f, 0.96f});
    // Drawing 2.5 of each block's 5 units leaves a gap as long as the dash.
    Deformed("Dashes", road, Strips({{-0.12f, 0.12f}}, 0.04f, 5, 2.5f, 4), {0.98f, 0.82f, 0.25f});

    auto* holder = GameObject::Create("Holder")->AddComponent<SplineFollower>();
    holder->spline = road;
    holder->Speed = 8;
    GameObject* player =
        CreatePrimitive(PrimitiveType::Capsule, "Player", {0.95f, 0.55f, 0.2f}, holder->transform());
    // As a child of the holder the capsule rides along the road, 0.8 to the side and within the
    // asphalt's half width of 2.5.
    player->transform()->SetLocalPosition({0.8f, 1, 0});

    auto* cm = GameObject::Create("CMGame")->AddComponent<VirtualCamera>();
    cm->Follow = holder->transform();
    cm->LookAt = holder->transform();
    cm->followOffset = {0, 6, -10};
    cm->lookAtOffset = {0, 0, 6};
    cm->damping = 0.4f;
    cm->fieldOfView = 55;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: road_shot FILE [SECONDS]\n");
        return 2;
    }
    // Text that is not a number reads as 0, which draws the scene without a single tick.
    float seconds = argc > 2 ? std::strtof(argv[2], nullptr) : 3.5f;
    crtest::GLWindow window("road", 540, 960);
    if (!window.ok()) {
        std::fprintf(stderr, "%s\n", window.error().c_str());
        return window.displayed() ? 4 : 3;
    }
    // Declared after the window, so it is destroyed first, while the window still exists.
    Context ctx;
    ctx.Service<Input>().SetScreenSize(540, 960);
    BuildScene();
    // Fixed steps make the frame depend on the argument and not on the machine's speed: 3.5
    // seconds are 210 ticks.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) ctx.engine().Tick(1.f / 60);
    window.Draw(ctx);
    std::string error;
    int status = 0;
    if (!window.SavePng(argv[1], &error)) {
        std::fprintf(stderr, "screenshot failed: %s\n", error.c_str());
        // The failure is only recorded here, so the shutdown below still runs.
        status = 5;
    }
    ctx.Shutdown();
    return status;
}
