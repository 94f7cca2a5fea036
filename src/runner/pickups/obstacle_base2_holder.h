#pragma once
// An obstacle whose first child (a bar) spins about its forward axis; touching it costs money and knocks
// the runner back.
#include "platform/core/core.h"

namespace cr {

class ObstacleBase2Holder : public eng::Component {
public:
    const char* TypeName() const override { return "ObstacleBase2Holder"; }

    void Touch(eng::GameObject* other);

protected:
    void Awake() override;
};

}  // namespace cr
