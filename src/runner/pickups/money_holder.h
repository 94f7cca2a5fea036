#pragma once
// A money pickup on the road, small or big: spins in place and is collected by the runner.
#include "platform/core/core.h"

namespace cr {

class MoneyHolder : public eng::Component {
public:
    const char* TypeName() const override { return "MoneyHolder"; }
    std::string DescribeJson() const override;

    bool isBig = false;  // template data
    int moneyNum = 0;    // set on creation from the level index

    // The runner's collider touched the pickup.
    void Touch(eng::GameObject* other);

protected:
    void Awake() override;
};

}  // namespace cr
