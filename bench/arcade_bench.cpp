// One frame of the arcade yard headless: the avatar walks round the yard on the joystick while the card and
// the monster band work through the collect points dropped into them (the yard's physics, the avatar's
// controller and animator, the bands' machines and piles, the camera and the panel). Goal: 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "arcade/arcade_idle_manager.h"
#include "arcade/bands/arc_band_card_handler.h"
#include "arcade/bands/arc_band_monster_handler.h"
#include "arcade/carry_object.h"
#include "bench_game.h"
#include "data/data_manager.h"
#include "platform/ui/ui.h"
#include "services/pools/collect_point_pool.h"

namespace {

struct Yard {
    eng::Context ctx;
    Yard() {
        // The yard as a player has it once its tutorials are behind them, every band bought.
        bench::StartGame(ctx, {{"GuideArc1", 0}, {"GuideArc2", 0}, {"GuideArc3", 0}, {"GuideArc4", 0}});
        Wait(3);
        cr::ArcDataModel& arc = cr::DataManager::Instance().arcData;
        arc.cardBandOnLock = arc.monsterBandOnLock = arc.connectBandOnLock = false;
        arc.oriPointNum = 40;
        ctx.scenes().LoadScene("ArcadeIdle");
        Wait(1);
    }
    void Tick() { ctx.engine().Tick(1.f / 60); }
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Tick();
    }
    bool up_ = true;
    cr::ArcadeIdleManager& yard() { return *cr::ArcadeIdleManager::Instance(); }
    cr::ArcPlayerController& avatar() { return *yard().playerController; }
    template <class Band>
    Band* band(const char* path) {
        eng::Transform* t = yard().transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Band>() : nullptr;
    }
    // What the frames need: the yard, its avatar and joystick, and both bands.
    bool Ready() {
        return cr::ArcadeIdleManager::Instance() && cr::CollectPointPool::Instance() &&
               yard().playerController && avatar().joystick && card() && card()->stackCollector &&
               monster() && monster()->stackCollector;
    }
    cr::ArcBandCardHandler* card() { return band<cr::ArcBandCardHandler>("Spots/CardBand/Band"); }
    cr::ArcBandMonsterHandler* monster() { return band<cr::ArcBandMonsterHandler>("Spots/MonsterBand/Band"); }
    // `n` collect points onto the avatar's back and into the band's input, one a tick, as a player drops
    // them.
    void Feed(cr::ArcCubeBand& band, int n) {
        for (int i = 0; i < n; ++i) {
            eng::GameObject* piece = cr::CollectPointPool::Instance()->Get();
            piece->SetActive(true);
            piece->transform()->SetParent(yard().transform(), false);
            avatar().AddToStack(piece->GetOrAddComponent<cr::CarryObject>());
        }
        avatar().joystick->SetExternalDirection({0, 0});
        eng::Vector3 at = band.stackCollector->transform()->position();
        avatar().transform()->SetPosition({at.x, 0, at.z});
        for (int i = 0; i < 60 * 20 && avatar().CarriedCount() > 0; ++i) Tick();
        avatar().transform()->SetPosition({0, 0, -4});
    }
    void FeedBands() {
        Feed(*card(), 12);
        Feed(*monster(), 12);
    }
    // Up and down the yard's middle walk, between the spots, weaving a little: no zone opens a panel there.
    void Walk(int frame) {
        const eng::Vector3 at = avatar().transform()->position();
        if (at.z > 5) up_ = false;
        if (at.z < -3) up_ = true;
        const float weave =
            std::clamp(-at.x, -0.4f, 0.4f) + 0.3f * std::sin(static_cast<float>(frame) * 0.05f);
        avatar().joystick->SetExternalDirection({weave, up_ ? 1.f : -1.f});
    }
    // Nothing left to make: no collect point waits at either band and neither is at work.
    bool BandsIdle() {
        return card()->cubes.size() == 0 && !card()->onWork && monster()->cubes.size() == 0 &&
               !monster()->onWork;
    }
    size_t products() { return card()->output.size() + monster()->output.size(); }
};

void BM_ArcadeFrame(benchmark::State& state) {
    Yard game;
    if (!game.Ready())
        return state.SkipWithError("the arcade yard did not come up with its avatar and bands");
    game.FeedBands();
    int frame = 0, refeeds = 0;
    size_t made = 0, before = game.products();
    double walked = 0;
    eng::Vector3 last = game.avatar().transform()->position();
    for (auto _ : state) {
        if (game.BandsIdle()) {
            // The bands ran out of collect points: more are dropped in, untimed.
            state.PauseTiming();
            made += game.products() - before;
            game.FeedBands();
            before = game.products();
            ++refeeds;
            state.ResumeTiming();
        }
        game.Walk(frame++);
        game.Tick();
        const eng::Vector3 now = game.avatar().transform()->position();
        walked += glm::length(now - last);
        last = now;
    }
    made += game.products() - before;
    state.counters["refeeds"] = refeeds;
    // Products made and units walked a second of game time: the yard was busy while it was timed.
    const double seconds = static_cast<double>(state.iterations()) / 60;
    state.counters["productsPerSecond"] = static_cast<double>(made) / seconds;
    state.counters["walkedPerSecond"] = walked / seconds;
}
BENCHMARK(BM_ArcadeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
