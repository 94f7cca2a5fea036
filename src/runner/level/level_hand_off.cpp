#include "runner/level/level_hand_off.h"

#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "runner/game_manager.h"

// The switchboard, the battle set-up and the road cards come with the runner's flow; until they are in
// the build the level runs without them.
#if __has_include("runner/camera/g_cam_manager.h")
#include "runner/camera/g_cam_manager.h"
#define CR_LEVEL_HAS_CAMERAS 1
#endif
#if __has_include("runner/cards/card_holder.h")
#include "runner/cards/card_holder.h"
#define CR_LEVEL_HAS_CARDS 1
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

void KeepCard(CardHolder* card) {
#ifdef CR_LEVEL_HAS_CARDS
    if (!card) return;
    DataManager::Instance().ownerCards.emplace_back(card);
    eng::Transform* t = card->transform();
    eng::Tweens::DOScale(t, 0.2f, 0.1f).OnComplete([t] {
        if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(false);
        eng::Tweens::DOLocalMoveY(t, -0.5f, 0.2f);
    });
#else
    (void)card;
#endif
}

void RestoreHand(eng::Transform* hand) {
    if (!hand) return;
    hand->gameObject()->SetActive(true);
#ifdef CR_LEVEL_HAS_CARDS
#endif
}

}  // namespace cr::hand_off
