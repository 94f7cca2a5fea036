// How the road's items are touched: each carries trigger volumes, and the touch components on the same
// object hear the runner's collider entering them.
#include "platform/physics/physics.h"
#include "runner/pickups/key_holder.h"
#include "runner/pickups/money_holder.h"
#include "runner/pickups/obstacle_base2_holder.h"
#include "runner/pickups/obstacle_turn_holder.h"
#include "runner/pickups/onstacle_base4_holder.h"
#include "runner/pickups/pickup_models.h"

namespace cr::pickup_models {

namespace {

// Forwards a trigger entry of its object's volumes to the item's touch rule.
class TouchForwarder : public eng::Component, public eng::ContactListener {
public:
    TouchForwarder() { NoFrameUpdates(); }
    const char* TypeName() const override { return "TouchForwarder"; }
    void OnTriggerEnter(eng::Collider* other) override {
        if (!other) return;
        eng::GameObject* g = gameObject();
        eng::GameObject* runner = other->gameObject();
        if (auto* m = g->GetComponentInParent<MoneyHolder>()) return m->Touch(runner);
        if (auto* k = g->GetComponentInParent<KeyHolder>()) return k->Touch(runner);
        if (auto* o = g->GetComponentInParent<ObstacleBase2Holder>()) return o->Touch(runner);
        if (auto* o = g->GetComponentInParent<ObstacleTurnHolder>()) return o->Touch(runner);
        if (auto* o = g->GetComponentInParent<OnstacleBase4Holder>()) return o->Touch(runner);
    }
};

}  // namespace

void AddTouchVolume(eng::GameObject* g, eng::Vector3 center, eng::Vector3 size) {
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->center = center;
    box->size = size;
    if (!g->GetComponent<TouchForwarder>()) g->AddComponent<TouchForwarder>();
}

}  // namespace cr::pickup_models
