/*
 * Fades a gate's label and its outline by where the camera projects the top of its line.
 */
#include "runner/level/gate_label.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace cr {

void GateLabel::LateUpdate() {
    auto* text = gameObject()->GetComponent<eng::TextMesh>();
    eng::Camera* cam = eng::Camera::main();
    if (!text || !cam) return;
    const auto& input = eng::Context::Current().Service<eng::Input>();
    const eng::Vector2 size{static_cast<float>(std::max(input.screenWidth(), 1)),
                            static_cast<float>(std::max(input.screenHeight(), 1))};
    // The top of the label's line, where it first meets the band.
    const eng::Vector3 top = transform()->position() + transform()->up() * (text->characterSize * 0.6f);
    const eng::Vector3 p = cam->WorldToScreenPoint(top, size);
    // Screen y counts upwards here: on a height of 1000 the label is clear below 740. The z test
    // rules out points behind the camera.
    const bool clear = p.z > 0 && p.y < size.y * (1 - kHudBand);
    // A full fade takes 0.15 seconds at any frame rate; a frame of 0.03 moves alpha by 0.2.
    const float step = eng::Context::Current().time().deltaTime() / 0.15f;
    alpha_ = clear ? std::min(1.f, alpha_ + step) : std::max(0.f, alpha_ - step);
    text->color.a = alpha_;
    text->outlineColor.a = 0.8f * alpha_;
}

}  // namespace cr
