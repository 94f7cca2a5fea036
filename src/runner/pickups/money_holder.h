#pragma once
// A money pickup on the road, small or big: spins in place and is collected by the runner.
#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace cr {

class MoneyHolder : public eng::Component, public eng::ContactListener {
public:
    const char* TypeName() const override { return "MoneyHolder"; }
    std::string DescribeJson() const override;

    bool isBig = false;  // template data
    int moneyNum = 0;    // set on creation from the level index

    // The runner's collider touched the pickup.
    void Touch(eng::GameObject* other);
    void OnTriggerEnter(eng::Collider* other) override { Touch(other ? other->gameObject() : nullptr); }

protected:
    void Awake() override;
};

}  // namespace cr
