/*
 * Switches framings by turning camera objects on and off: a change first closes all seven and then
 * opens one. The showcase camera is also moved along a path by a tween, one handle for the way in
 * and one for the way out, and both are killed before either move starts. The showcase path must
 * have been attached to the player's parent by SetTargetToAll for the move to happen beside the
 * player.
 */
#include "runner/camera/g_cam_manager.h"

namespace cr {

namespace {

void SetCameraActive(eng::VirtualCamera* cam, bool on) {
    if (cam) cam->gameObject()->SetActive(on);
}

}  // namespace

std::string GCamManager::DescribeJson() const {
    return "{\"active\":\"" + ActiveCameraName() + "\"}";
}

void GCamManager::Awake() {
    eng::InstanceSlot<GCamManager>::Set(this);
}

std::string GCamManager::ActiveCameraName() const {
    // The first active camera in this order gives the name. A camera under an inactive parent does
    // not count.
    for (auto* cam : {CMStart.get(), CMGame.get(), CMPlacement.get(), CMMysteryGate.get(), CMPlayerSkin.get(),
                      CMTransition.get(), CMIdle.get()})
        if (cam && cam->gameObject()->activeInHierarchy()) return cam->gameObject()->name();
    return {};
}

void GCamManager::CloseAllCamera() {
    for (auto* cam : {CMStart.get(), CMGame.get(), CMPlacement.get(), CMMysteryGate.get(), CMPlayerSkin.get(),
                      CMTransition.get(), CMIdle.get()})
        SetCameraActive(cam, false);
}

void GCamManager::ChangeCamera(eng::VirtualCamera* camera, eng::Transform* target) {
    // Closing comes before the null test, so a null camera leaves every framing off.
    CloseAllCamera();
    if (!camera) return;
    camera->Follow = target;
    camera->LookAt = target;
    SetCameraActive(camera, true);
}

void GCamManager::SetTargetToAll(eng::Transform* target) {
    for (auto* cam : {CMStart.get(), CMGame.get(), CMPlacement.get(), CMMysteryGate.get(), CMPlayerSkin.get(),
                      CMTransition.get(), CMIdle.get()})
        if (cam) cam->Follow = target, cam->LookAt = target;
    auto* path = CMSkinMovePath.get();
    if (!path || !target) return;
    // The path becomes a sibling of the target, so the target's own movement does not drag it
    // along. The parent is set first because the angles and position below are local to it.
    path->transform()->SetParent(target->parent(), false);
    path->transform()->SetLocalEulerAngles({0, 180, 0});
    path->transform()->SetLocalPosition({0, 0, 9.471f});
    if (auto* dolly = SkinDolly()) dolly->path = path;
}

eng::TrackedDolly* GCamManager::SkinDolly() const {
    auto* cam = CMPlayerSkin.get();
    return cam ? cam->gameObject()->GetComponent<eng::TrackedDolly>() : nullptr;
}

eng::TweenHandle GCamManager::MoveDolly(float to) {
    return eng::DOPathPosition(SkinDolly(), to, 1);
}

void GCamManager::ChangeToSkinCame() {
    // A closing move still under way would pull the dolly back to 0 and, on finishing, switch the
    // showcase off in favour of CMIdle.
    openAni.Kill();
    closeAni.Kill();
    CloseAllCamera();
    // The dolly is put at the start before its camera opens, so the showcase does not begin at the
    // place where the last move ended.
    if (auto* dolly = SkinDolly()) dolly->pathPosition = 0;
    SetCameraActive(CMPlayerSkin.get(), true);
    openAni = MoveDolly(1).SetEase(eng::Ease::InCubic);
}

void GCamManager::CloseSkinCame() {
    openAni.Kill();
    closeAni.Kill();
    if (auto* dolly = SkinDolly()) dolly->pathPosition = 1;
    // The callback runs after this method has returned, so it holds a Ref and tests it in case the
    // manager is gone by then. Until the move ends the showcase camera stays active; only then
    // does CMIdle take over.
    eng::Ref<GCamManager> self = this;
    closeAni = MoveDolly(0).OnComplete([self] {
        if (!self) return;
        SetCameraActive(self->CMPlayerSkin.get(), false);
        SetCameraActive(self->CMIdle.get(), true);
    });
}

}  // namespace cr
