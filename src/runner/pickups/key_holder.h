#pragma once
// A chest key on the road: spins in place and is collected by the runner.
#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace cr {

class KeyHolder : public eng::Component, public eng::ContactListener {
public:
    const char* TypeName() const override { return "KeyHolder"; }

    // The runner's collider touched the key.
    void Touch(eng::GameObject* other);
    void OnTriggerEnter(eng::Collider* other) override { Touch(other ? other->gameObject() : nullptr); }

protected:
    void Awake() override;
};

}  // namespace cr
