#pragma once
// An obstacle whose first child (a bar) spins about its forward axis; touching it costs money and knocks
// the runner back.
#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace cr {

class ObstacleBase2Holder : public eng::Component, public eng::ContactListener {
public:
    const char* TypeName() const override { return "ObstacleBase2Holder"; }

    void Touch(eng::GameObject* other);
    void OnTriggerEnter(eng::Collider* other) override { Touch(other ? other->gameObject() : nullptr); }

protected:
    void Awake() override;
};

}  // namespace cr
