// The physics world's fixed step on a runner road: 300 trigger volumes (card pairs, money, obstacles)
// nested in road blocks, a player capsule running through them; and the queries the game makes.
#include <benchmark/benchmark.h>

#include "platform/core/core.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace {

using namespace eng;

// Enter, stay and exit all add to one int owned by the caller, so the total counts callbacks, not
// distinct volumes: a capsule that stays inside a volume for several steps keeps adding to it.
struct Counter : Component, ContactListener {
    int* n;
    explicit Counter(int* count) : n(count) {}
    void OnTriggerEnter(Collider*) override { ++*n; }
    void OnTriggerStay(Collider*) override { ++*n; }
    void OnTriggerExit(Collider*) override { ++*n; }
};

// 300 trigger volumes under road block slots, three levels below a root, along 450 units of road.
void BuildRoad(int* contacts) {
    GameObject* road = GameObject::Create("Road");
    for (int block = 0; block < 30; ++block) {
        GameObject* slot = GameObject::Create("Slot", road->transform());
        // Slots are 15 apart and items 1.5 apart, so ten items fill a block exactly. The last item
        // of the last block lies at 29 * 15 + 9 * 1.5 = 448.5.
        slot->transform()->SetLocalPosition({0, 0, block * 15.f});
        GameObject* content = GameObject::Create("Content", slot->transform());
        for (int i = 0; i < 10; ++i) {
            GameObject* item = GameObject::Create("Item", content->transform());
            // Even items go left and odd ones right. Their centres are 2.8 apart across the road
            // and each box is 2 wide, which leaves a gap of 0.8 between the two lanes.
            item->transform()->SetLocalPosition({i % 2 ? 1.4f : -1.4f, 1.15f, i * 1.5f});
            auto* box = item->AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = {2, 2, 0.3f};
            item->AddComponent<Counter>(contacts);
        }
    }
}

// state.range(0): how many of the volumes turn every step (road cards sway on their own axis).
void BM_RoadStep300Triggers(benchmark::State& state) {
    Context ctx;
    int contacts = 0;
    BuildRoad(&contacts);
    std::vector<Transform*> swaying;
    // The outer loop runs once, over the road itself; its children are the slots, and GetChild(0)
    // of a slot is its content. The first two items of each block are taken until the requested
    // number is reached, so 60 is the most this can give: 30 blocks of 2.
    for (Transform* slot : {GameObject::Find("Road")->transform()})
        for (int b = 0; b < slot->childCount(); ++b)
            for (int i = 0; i < 10; ++i)
                if (static_cast<int>(swaying.size()) < state.range(0) && i < 2)
                    swaying.push_back(slot->GetChild(b)->GetChild(0)->GetChild(i));
    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->center = {0, 1, 0};
    PhysicsWorld& world = ctx.Service<PhysicsWorld>();
    // One step before the loop keeps whatever the first step does only once out of the timing.
    world.Step();
    float z = 0;
    for (auto _ : state) {
        z = z > 450 ? 0 : z + 0.1f;  // 5 units a second at 50 steps a second
        // x weaves between -1 and 1, one full swing in about 21 units of road, so the capsule
        // leans into both lanes. Every transform is set before Step, so the step works on this
        // frame's positions.
        player->transform()->SetPosition({std::sin(z * 0.3f), 0, z});
        for (Transform* t : swaying) t->SetLocalEulerAngles({0, 5 * std::sin(z * 3), 0});
        world.Step();
    }
    // As a rate, the total is divided by the elapsed time and reads as callbacks per second.
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoadStep300Triggers)->Arg(0)->Arg(60);

void BM_CardPickThroughCamera(benchmark::State& state) {
    Context ctx;
    int contacts = 0;
    BuildRoad(&contacts);
    GameObject* camObject = GameObject::Create("Camera");
    auto* cam = camObject->AddComponent<Camera>();
    camObject->transform()->SetPosition({0, 12, -8});
    camObject->transform()->LookAt({0, 0, 6});
    RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        // The same pixel and a still camera give the same ray every time, so iterations are
        // comparable.
        Ray ray = cam->ScreenPointToRay(Vector2(540, 700));
        hits += Physics::Raycast(ray, 100, Physics::AllLayers, &hit);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_CardPickThroughCamera);

void BM_ControllerMoveAmongObstacles(benchmark::State& state) {
    Context ctx;
    auto* ground = GameObject::Create("Ground")->AddComponent<BoxCollider>();
    // One unit thick and centred at -0.5, so its top is at height 0, where the avatar starts.
    ground->size = {200, 1, 200};
    ground->transform()->SetPosition({0, -0.5f, 0});
    for (int i = 0; i < 100; ++i) {
        auto* b = GameObject::Create("Crate")->AddComponent<BoxCollider>();
        // A 10 by 10 grid, 6 apart, from -30 to 24 on both axes; i / 10 is an integer division
        // that picks the row. The avatar starts at -33, just outside the corner.
        b->transform()->SetPosition({(i % 10) * 6.f - 30, 0.5f, (i / 10) * 6.f - 30});
    }
    GameObject* avatar = GameObject::Create("Player");
    auto* cc = avatar->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    avatar->transform()->SetPosition({-33, 0, -33});
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        // The direction is scaled by 6 units a second over a 60th, a factor of 0.1. The -2 presses
        // the avatar down by 0.2 each move, so the ground is always part of the query. The 0.6
        // makes it drift towards positive z on average.
        cc->Move(Vector3(std::cos(t * 0.2f), -2, std::sin(t * 0.13f) + 0.6f) * (6.f / 60));
    }
}
BENCHMARK(BM_ControllerMoveAmongObstacles);

}  // namespace

BENCHMARK_MAIN();
