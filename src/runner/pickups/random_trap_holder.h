#pragma once
// The parent of several trap variants: shows exactly one of them, chosen on creation.
#include "platform/core/core.h"

namespace cr {

class RandomTrapHolder : public eng::Component {
public:
    const char* TypeName() const override { return "RandomTrapHolder"; }

protected:
    void Awake() override;
};

}  // namespace cr
