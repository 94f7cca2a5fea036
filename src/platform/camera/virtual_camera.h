#pragma once
// A framing for the real camera: where to stand (following a target at an offset in the target's frame,
// or on a TrackedDolly's path) and where to aim (a look-at target), with damping and a lens. It counts as
// active while its object is active and it is enabled; the most recently activated active one is live,
// and the CameraBrain blends the real camera to it over the live camera's `blendTime`.
#include "platform/camera/camera_state.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/tween/ease.h"

namespace eng {

enum class FollowSpace {
    Target,  // the offset turns with the target (behind a runner whatever way the road bends)
    World,   // the offset is a fixed world vector
};

class VirtualCamera : public Component {
public:
    // The brain drives the active cameras in its LateUpdate, after every target has moved.
    VirtualCamera() { NoFrameUpdates(); }
    const char* TypeName() const override { return "VirtualCamera"; }
    std::string DescribeJson() const override;

    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    Vector3 followOffset{0, 3, -6};
    FollowSpace followSpace = FollowSpace::Target;
    Vector3 lookAtOffset{0, 0, 0};  // in the look-at target's frame
    // Seconds for the position to close all but 1% of a gap to where it should be; 0 is rigid.
    float damping = 0;
    // The same for the aim.
    float lookAtDamping = 0;
    float fieldOfView = 60;
    // How long the real camera takes to blend into this one, and the curve it takes.
    float blendTime = 1;
    Ease blendEase = Ease::InOutQuad;

    bool IsLive() const;
    // The pose placed on this camera's transform by the last update, and the lens.
    CameraState State() const;
    // Moves to where the framing wants to be this frame (once a frame; later calls do nothing).
    void UpdateCamera(float deltaTime);
    // The next update lands on the framing at once, without damping.
    void Snap() { snap_ = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool DesiredPosition(Vector3& out) const;
    bool snap_ = true;
    int updatedFrame_ = -1;
    // Compared only, never followed: they tell a new target from the old one.
    const Transform* lastFollow_ = nullptr;
    const Transform* lastLookAt_ = nullptr;
};

}  // namespace eng
