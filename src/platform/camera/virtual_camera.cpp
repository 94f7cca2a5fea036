/*
 * Moves a virtual camera's own transform toward the pose its targets ask for. Enabling puts the
 * camera in the context's registry and disabling takes it out, which decides who is live. Each
 * update first checks for changed targets, then settles the position, and last aims from that
 * position, so the order of these steps matters.
 */
#include "platform/camera/virtual_camera.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/camera/tracked_dolly.h"
#include "platform/camera/virtual_camera_registry.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"

namespace eng {

namespace {

// The share of the remaining gap to close this frame so that 1% is left after `damping` seconds,
// whatever the frame rate.
float DampFactor(float damping, float dt) {
    // Tested before the time step, so a rigid camera still reaches its target on a frame where no
    // time passes.
    if (damping <= 0) return 1;
    if (dt <= 0) return 0;
    // With damping 0.3 and a step of 0.15 the factor is 0.9; two such steps leave 0.1 * 0.1, the
    // promised 1%.
    return 1 - std::exp(std::log(0.01f) * dt / damping);
}

}  // namespace

bool VirtualCamera::IsLive() const {
    auto* ctx = Context::TryCurrent();
    auto* registry = ctx ? ctx->FindService<VirtualCameraRegistry>() : nullptr;
    return registry && registry->Live() == this;
}

void VirtualCamera::OnEnable() {
    snap_ = true;
    Context::Current().Service<VirtualCameraRegistry>().Activated(this);
}

void VirtualCamera::OnDisable() {
    // Only looks the registry up, so disabling a camera never creates the service.
    auto* ctx = Context::TryCurrent();
    if (auto* registry = ctx ? ctx->FindService<VirtualCameraRegistry>() : nullptr)
        registry->Deactivated(this);
}

CameraState VirtualCamera::State() const {
    return {transform()->position(), transform()->rotation(), fieldOfView};
}

bool VirtualCamera::DesiredPosition(Vector3& out) const {
    // A dolly wins over Follow only while it has a path; without one the camera falls back to
    // following.
    if (auto* dolly = gameObject()->GetComponent<TrackedDolly>(); dolly && dolly->path) {
        out = dolly->EvaluatePosition();
        return true;
    }
    Transform* f = Follow.get();
    if (!f) return false;
    out = f->position() + (followSpace == FollowSpace::Target ? f->rotation() * followOffset : followOffset);
    return true;
}

void VirtualCamera::UpdateCamera(float dt) {
    int frame = Context::Current().time().frameCount();
    // A second call in the same frame would apply the damping twice.
    if (frame == updatedFrame_) return;
    updatedFrame_ = frame;
    // A new target is framed at once; a destroyed one leaves the camera holding where it was.
    if (Follow.get() != lastFollow_ || LookAt.get() != lastLookAt_) {
        if ((Follow && Follow.get() != lastFollow_) || (LookAt && LookAt.get() != lastLookAt_)) snap_ = true;
        // Null is recorded as well, so a target that is cleared for an update and then assigned
        // again counts as new and snaps.
        lastFollow_ = Follow.get();
        lastLookAt_ = LookAt.get();
    }
    Transform* t = transform();
    Vector3 pos = t->position(), desired;
    if (DesiredPosition(desired)) pos = snap_ ? desired : glm::mix(pos, desired, DampFactor(damping, dt));
    t->SetPosition(pos);
    if (Transform* l = LookAt.get()) {
        // Measured from the damped position, where the camera really stands, and not from the
        // desired one.
        Vector3 dir = l->position() + l->rotation() * lookAtOffset - pos;
        // A target on top of the camera gives no direction to look in, so the rotation is kept.
        if (glm::length(dir) > 1e-5f) {
            Quaternion want = math::LookRotation(dir);
            t->SetRotation(snap_ ? want : glm::slerp(t->rotation(), want, DampFactor(lookAtDamping, dt)));
        }
    }
    snap_ = false;
}

std::string VirtualCamera::DescribeJson() const {
    nlohmann::json j{{"fieldOfView", fieldOfView}, {"blendTime", blendTime}, {"live", IsLive()}};
    if (Follow) j["follow"] = Follow->gameObject()->name();
    if (LookAt) j["lookAt"] = LookAt->gameObject()->name();
    return j.dump();
}

}  // namespace eng
