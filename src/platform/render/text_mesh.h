#pragma once
// A text label in the world (names over characters, numbers on gates): UTF-8 text whose line height is
// `characterSize` world units, placed on its object's XY plane or facing the camera.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/text.h"

namespace eng {

class TextMesh : public Component {
public:
    TextMesh() { NoFrameUpdates(); }
    const char* TypeName() const override { return "TextMesh"; }
    std::string DescribeJson() const override;

    std::string text;
    Color color = Color::White();
    float characterSize = 1;
    // Pixel size the glyphs are rasterised at (sharpness, not size in the world).
    int fontSize = 48;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool billboard = true;
    Color outlineColor{0, 0, 0, 0.8f};
    float outlineWidth = 0;  // in glyph pixels
};

}  // namespace eng
