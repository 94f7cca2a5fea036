#pragma once
// A spinning obstacle; with `isMove` it also sweeps from one side of the road to the other and back.
#include "platform/core/core.h"

namespace cr {

class ObstacleTurnHolder : public eng::Component {
public:
    const char* TypeName() const override { return "ObstacleTurnHolder"; }
    std::string DescribeJson() const override;

    bool isMove = false;  // template data

    void Touch(eng::GameObject* other);

    // The sweep drawn on creation: starting side and the two leg durations.
    float side() const { return side_; }
    float legOut() const { return legOut_; }
    float legBack() const { return legBack_; }

protected:
    void Awake() override;

private:
    float side_ = 0, legOut_ = 0, legBack_ = 0;
};

}  // namespace cr
