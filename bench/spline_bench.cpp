// Splines at the runner's scale: a 200-unit winding road bent from 40 road blocks, a thousand samples
// along it, projections onto it, and a frame of seven framings driven by the camera brain.
#include <benchmark/benchmark.h>

#include "platform/camera/camera_rig.h"
#include "platform/core/core.h"
#include "platform/render/camera.h"
#include "platform/spline/spline.h"

namespace {

// Ten control points, flat at first and rising to 2 over the last three, so the road bends in
// height as well as sideways.
std::vector<eng::Vector3> WindingRoad() {
    return {{0, 0, 0},    {0, 0, 30},   {12, 0, 55},  {30, 0, 62},  {45, 0, 80},
            {40, 0, 105}, {22, 0, 120}, {20, 1, 140}, {30, 2, 160}, {30, 2, 175}};
}

// A road block 6 wide with a kerb on each side, cut into 8 steps along its length.
std::shared_ptr<eng::Mesh> RoadBlock(float length) {
    // Nine rows of four vertices, 36 in all, joined by 48 triangles. The profile is flat between
    // -2.8 and 2.8 and slopes up to 0.25 at the outer edges.
    auto m = std::make_shared<eng::Mesh>();
    const float across[] = {-3, -2.8f, 2.8f, 3};
    const float height[] = {0.25f, 0, 0, 0.25f};
    const int steps = 8;
    // Runs to k = steps inclusive, because 8 steps need 9 rows; the last row lies exactly at
    // length, where the next block begins.
    for (int k = 0; k <= steps; ++k)
        for (int i = 0; i < 4; ++i) {
            m->vertices.push_back({across[i], height[i], length * k / steps});
            m->uv.push_back({i / 3.f, static_cast<float>(k) / steps});
        }
    for (uint32_t k = 0; k < steps; ++k)
        for (uint32_t i = 0; i < 3; ++i) {
            // a is a vertex and b the one behind it in the next row. For k = 1 and i = 2 they are
            // 6 and 10, giving the triangles 6, 10, 7 and 7, 10, 11. Both turn the same way round;
            // swapping two indices would flip a face and its normal.
            uint32_t a = k * 4 + i, b = a + 4;
            m->triangles.insert(m->triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    // Comes last, since the normals are worked out from the finished triangles.
    m->RecalculateNormals();
    return m;
}

// The context is the first member, so it exists before the constructor creates objects and is
// destroyed last. The two pointers refer to components on the road object and don't own them.
struct Road {
    eng::Context ctx;
    eng::SplineComputer* spline;
    eng::SplineMeshDeformer* deformer;
    Road() {
        ctx.log().SetEcho(false);
        auto* g = eng::GameObject::Create("Road");
        spline = g->AddComponent<eng::SplineComputer>();
        spline->SetPoints(WindingRoad());
        deformer = g->AddComponent<eng::SplineMeshDeformer>();
        // The block's length is a fortieth of the spline's, so the points must be set before it is
        // read. The tile count that results is reported as the "blocks" counter.
        deformer->SetSourceMesh(RoadBlock(static_cast<float>(spline->length() / 40)));
    }
};

void BM_DeformRoadOf40Blocks(benchmark::State& state) {
    Road road;
    for (auto _ : state) {
        road.deformer->Rebuild();
        benchmark::DoNotOptimize(road.deformer->deformedMesh()->vertices.data());
    }
    state.counters["blocks"] = road.deformer->tileCount();
    state.counters["vertices"] = static_cast<double>(road.deformer->deformedMesh()->vertices.size());
}
BENCHMARK(BM_DeformRoadOf40Blocks)->Unit(benchmark::kMicrosecond);

// Dividing by 999.0 lets 1000 samples cover 0 to 1 with both ends included.
void BM_Evaluate1000Samples(benchmark::State& state) {
    Road road;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(road.spline->Evaluate(i / 999.0));
}
BENCHMARK(BM_Evaluate1000Samples)->Unit(benchmark::kMicrosecond);

void BM_Project100Points(benchmark::State& state) {
    Road road;
    std::vector<eng::Vector3> points;
    for (int i = 0; i < 100; ++i) {
        eng::SplineSample s = road.spline->Evaluate(i / 99.0);
        // Each point lies 1.5 to the right of the curve, so Project has to find the nearest place
        // instead of being handed a point on it.
        points.push_back(s.position + s.right * 1.5f);
    }
    for (auto _ : state)
        for (const eng::Vector3& p : points) benchmark::DoNotOptimize(road.spline->Project(p));
}
BENCHMARK(BM_Project100Points)->Unit(benchmark::kMicrosecond);

void BM_BuildRoadTable(benchmark::State& state) {
    Road road;
    auto points = WindingRoad();
    for (auto _ : state) {
        road.spline->SetPoints(points);
        // Reading the length inside the loop also counts any work that SetPoints leaves until the
        // first read.
        benchmark::DoNotOptimize(road.spline->length());
    }
}
BENCHMARK(BM_BuildRoadTable)->Unit(benchmark::kMicrosecond);

// A runner frame's camera work: a follower on the road, seven framings on it, the brain mid-blend.
void BM_CameraFrame(benchmark::State& state) {
    Road road;
    auto* holder = eng::GameObject::Create("Holder")->AddComponent<eng::SplineFollower>();
    holder->spline = road.spline;
    holder->Speed = 5;
    // Looping keeps the follower moving however many iterations the library runs.
    holder->IsLoop = true;
    auto* main = eng::GameObject::Create("Main Camera");
    main->AddComponent<eng::Camera>();
    main->AddComponent<eng::CameraBrain>();
    std::vector<eng::VirtualCamera*> cams;
    for (int i = 0; i < 7; ++i) {
        auto* c = eng::GameObject::Create("CM" + std::to_string(i))->AddComponent<eng::VirtualCamera>();
        c->Follow = holder->transform();
        c->LookAt = holder->transform();
        c->damping = 0.3f;
        c->blendTime = 1e9f;  // always blending
        cams.push_back(c);
    }
    int frame = 0;
    for (auto _ : state) {
        // The test sees the old frame and the index below the new one: at 60 the test passes,
        // frame becomes 61, and 61 / 60 picks camera 1. After camera 6 the remainder starts again
        // at 0.
        if (frame++ % 60 == 0) {
            auto* c = cams[static_cast<size_t>(frame / 60) % cams.size()];
            // Off and on again leaves the camera active as before; what changes is that it is the
            // one activated last.
            c->gameObject()->SetActive(false);
            c->gameObject()->SetActive(true);
        }
        road.ctx.engine().Tick(1.f / 60);
    }
}
BENCHMARK(BM_CameraFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
