#pragma once
// A chest key on the road: spins in place and is collected by the runner.
#include "platform/core/core.h"

namespace cr {

class KeyHolder : public eng::Component {
public:
    const char* TypeName() const override { return "KeyHolder"; }

    // The runner's collider touched the key.
    void Touch(eng::GameObject* other);

protected:
    void Awake() override;
};

}  // namespace cr
