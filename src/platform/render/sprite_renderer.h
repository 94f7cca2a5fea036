#pragma once
// A sprite drawn in the world: a textured quad of `size` world units centred on its object, in the object's
// XY plane, or turned to face the camera.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() { NoFrameUpdates(); }
    const char* TypeName() const override { return "SpriteRenderer"; }
    std::string DescribeJson() const override;

    std::string sprite;
    Color color = Color::White();
    Vector2 size{1, 1};
    bool billboard = false;
    bool flipX = false;
};

}  // namespace eng
