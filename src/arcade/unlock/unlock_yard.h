#pragma once
// The unlock manager in the yard and what it sells, on the yard's plots: the garden of the left
// decoration with its pay-in tile, the fortune wheel with its pay-in and spin tiles and its pile, the
// scooter on display, and the spots of the upgrades, the card draw and the contest.
#include "arcade/arcade_yard.h"

namespace cr {
class ArcUnLockManager;
}

namespace cr::arc {

// The yard's unlock manager, made at the first call. A band's builder fills its slot through it while the
// yard is built (`UnlockManagerOf(root)->cardBandHandler = {band, init}`); the manager's object comes after
// the yard's plots, so the bands have done their own wiring when it sets them up.
ArcUnLockManager* UnlockManagerOf(eng::GameObject* yardRoot);
// The manager's zones, spots and wares on the plots; built once the rest of the yard stands.
void BuildUnlocks(eng::GameObject* yardRoot);
void BuildDecorPieces(eng::Transform* decorRoot);
// What stands on the upgrade spot's pad ("Arc/Spot/Upgrade"): a stand under a turning arrow.
void BuildUpgradeStand(eng::GameObject* root);

}  // namespace cr::arc
