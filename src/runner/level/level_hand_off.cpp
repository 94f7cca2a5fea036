#include "runner/level/level_hand_off.h"

#include "runner/game_manager.h"

// The switchboard and the battle set-up come with the runner's flow; until they are in
// the build the level runs without them.
#if __has_include("runner/camera/g_cam_manager.h")
#include "runner/camera/g_cam_manager.h"
#define CR_LEVEL_HAS_CAMERAS 1
#endif

namespace cr::hand_off {

namespace {
template <class G>
void CallInitBattle(G* gm) {
    if constexpr (requires(G * g) { g->InitBattle(); }) gm->InitBattle();
}
}  // namespace

void PointCamerasAt(eng::Transform* player) {
#ifdef CR_LEVEL_HAS_CAMERAS
    if (auto* cams = GCamManager::Instance(); cams && player) cams->SetTargetToAll(player);
#else
    (void)player;
#endif
}

void IdleCamera(eng::Transform* player) {
#ifdef CR_LEVEL_HAS_CAMERAS
    if (auto* cams = GCamManager::Instance(); cams && player) cams->ChangeCamera(cams->CMIdle.get(), player);
#else
    (void)player;
#endif
}

void PlacementCamera(eng::Transform* player) {
#ifdef CR_LEVEL_HAS_CAMERAS
    if (auto* cams = GCamManager::Instance(); cams && player)
        cams->ChangeCamera(cams->CMPlacement.get(), player);
#else
    (void)player;
#endif
}

void InitBattle() {
    if (auto* gm = GameManager::Instance()) CallInitBattle(gm);
}

}  // namespace cr::hand_off
