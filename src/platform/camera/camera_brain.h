#pragma once
// Drives the real render Camera on its object: each LateUpdate it updates the active virtual cameras and
// places the camera at the live one, blending position, rotation and field of view from where the camera
// was over the live camera's blend time. The first live camera is cut to; a switch in the middle of a
// blend starts the next blend from the pose of that moment; with no live camera the camera holds.
#include "platform/camera/camera_state.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/component.h"
#include "platform/tween/ease.h"

namespace eng {

class CameraBrain : public Component {
public:
    const char* TypeName() const override { return "CameraBrain"; }
    std::string DescribeJson() const override;

    // Blend on the unscaled clock (keeps moving while the game's time scale is 0).
    bool ignoreTimeScale = false;

    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    // 0..1 through the current blend's time; 1 when not blending.
    float blendProgress() const;

protected:
    void LateUpdate() override;

private:
    CameraState Current() const;
    void Apply(const CameraState& state);

    Ref<VirtualCamera> live_;
    CameraState from_;
    float elapsed_ = 0, duration_ = 0;
    Ease ease_ = Ease::Linear;
    bool blending_ = false;
    bool hasPose_ = false;  // a live camera has been applied at least once
};

}  // namespace eng
