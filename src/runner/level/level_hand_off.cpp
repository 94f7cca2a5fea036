/*
 * Forwards the level's requests to the camera and game managers, looking each manager up at the
 * time of the call. With no manager, or no player for the camera calls, a request does nothing and
 * reports nothing.
 */
#include "runner/level/level_hand_off.h"

#include "runner/camera/g_cam_manager.h"
#include "runner/game_manager.h"

namespace cr::hand_off {

void PointCamerasAt(eng::Transform* player) {
    if (auto* cams = GCamManager::Instance(); cams && player) cams->SetTargetToAll(player);
}

void IdleCamera(eng::Transform* player) {
    if (auto* cams = GCamManager::Instance(); cams && player) cams->ChangeCamera(cams->CMIdle.get(), player);
}

void PlacementCamera(eng::Transform* player) {
    if (auto* cams = GCamManager::Instance(); cams && player)
        cams->ChangeCamera(cams->CMPlacement.get(), player);
}

void InitBattle() {
    if (auto* gm = GameManager::Instance()) gm->InitBattle();
}

}  // namespace cr::hand_off
