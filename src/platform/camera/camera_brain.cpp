/*
 * Moves the real camera to the pose of the live virtual camera, blending when the live one
 * changes. LateUpdate first updates the active virtual cameras, then asks the registry which is
 * live, and writes the resulting pose through Apply. The blend's start pose, length and easing are
 * copied when it begins.
 */
#include "platform/camera/camera_brain.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/camera/virtual_camera_registry.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace eng {

float CameraBrain::blendProgress() const {
    return blending_ && duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.f, 1.f) : 1.f;
}

CameraState CameraBrain::Current() const {
    Camera* cam = gameObject()->GetComponent<Camera>();
    return {transform()->position(), transform()->rotation(), cam ? cam->fieldOfView : from_.fieldOfView};
}

void CameraBrain::Apply(const CameraState& s) {
    transform()->SetPosition(s.position);
    transform()->SetRotation(s.rotation);
    if (Camera* cam = gameObject()->GetComponent<Camera>()) cam->fieldOfView = s.fieldOfView;
    hasPose_ = true;
}

void CameraBrain::LateUpdate() {
    Context& ctx = Context::Current();
    float dt = ignoreTimeScale ? ctx.time().unscaledDeltaTime() : ctx.time().deltaTime();
    auto& registry = ctx.Service<VirtualCameraRegistry>();
    for (VirtualCamera* c : registry.Active()) c->UpdateCamera(dt);
    VirtualCamera* live = registry.Live();
    if (live != live_.get()) {
        live_ = live;
        // The first pose ever applied is a cut, since there is nothing to blend from; a blendTime
        // of 0 also cuts, which keeps duration_ above zero in the division below.
        blending_ = live && hasPose_ && live->blendTime > 0;
        if (blending_) {
            // Reading the camera's actual pose lets a change in mid-blend continue from where the
            // view is.
            from_ = Current();
            elapsed_ = 0;
            duration_ = live->blendTime;
            ease_ = live->blendEase;
            dt = 0;  // the blend starts from the pose the camera has now
        }
    }
    // With no live camera the last pose is held, and the next one to go live can blend from it.
    if (!live) {
        blending_ = false;
        return;
    }
    // The target is read anew each frame, so a blend follows a moving camera. With a duration of 2
    // and 0.5 elapsed, the easing is evaluated at 0.25.
    CameraState target = live->State();
    if (blending_) {
        elapsed_ += dt;
        if (elapsed_ >= duration_)
            blending_ = false;
        else
            target = Blend(from_, target, Evaluate(ease_, elapsed_ / duration_));
    }
    Apply(target);
}

std::string CameraBrain::DescribeJson() const {
    nlohmann::json j{{"blending", blending_}, {"blendProgress", blendProgress()}};
    if (VirtualCamera* c = live_.get()) j["live"] = c->gameObject()->name();
    return j.dump();
}

}  // namespace eng
