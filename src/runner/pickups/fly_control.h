#pragma once
// A coin picture that bursts out from where it is and then flies to a target on the screen.
#include "platform/core/core.h"
#include "platform/ui/image.h"

namespace cr {

class FlyControl : public eng::Component {
public:
    const char* TypeName() const override { return "FlyControl"; }

    eng::Ref<eng::Image> image;
    eng::Vector3 startpos{0}, vec1{0}, endpos{0}, vec2{0};

    // Bursts to a random offset within 300 of its position in 0.3 s, fading in.
    void FlyCoinOne();
    // After `delay`, flies to `target` in 0.6 s, fading out over its second half, then hides.
    void FlyCoinTwo(eng::Transform* target, float delay);
};

}  // namespace cr
