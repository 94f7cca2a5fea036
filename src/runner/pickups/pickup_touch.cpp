// How the road's items are touched: each carries trigger volumes, and the touch components on the same
// object hear the runner's collider entering them.
#include "platform/physics/physics.h"
#include "runner/pickups/key_holder.h"
#include "runner/pickups/money_holder.h"
#include "runner/pickups/obstacle_base2_holder.h"
#include "runner/pickups/obstacle_turn_holder.h"
#include "runner/pickups/pickup_models.h"

namespace cr::pickup_models {

void AddTouchVolume(eng::GameObject* g, eng::Vector3 center, eng::Vector3 size) {
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->center = center;
    box->size = size;
}

}  // namespace cr::pickup_models
