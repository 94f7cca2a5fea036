#pragma once
// The camera switchboard of the runner scene: one of seven framings of the player is live at a time and
// the real camera blends to it. It points every framing at the current level's player and drives the
// showcase camera along its dolly path for the character panels.
#include "platform/camera/camera_rig.h"
#include "platform/core/core.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace cr {

class GCamManager : public eng::Component {
public:
    const char* TypeName() const override { return "GCamManager"; }
    std::string DescribeJson() const override;
    static GCamManager* Instance() { return eng::InstanceSlot<GCamManager>::Get(); }

    // Makes `camera` the only active framing, following and looking at `target`.
    void ChangeCamera(eng::VirtualCamera* camera, eng::Transform* target);
    void CloseAllCamera();
    // Points all seven at `target` and attaches the showcase path beside it.
    void SetTargetToAll(eng::Transform* target);
    // The showcase move in (main menu, character panels) and out (their close buttons).
    void ChangeToSkinCame();
    void CloseSkinCame();

    // The active framing's object name, empty when none is active.
    std::string ActiveCameraName() const;

    eng::Ref<eng::Camera> mainCamera;
    eng::Ref<eng::VirtualCamera> CMStart, CMGame, CMPlacement, CMMysteryGate, CMPlayerSkin, CMTransition,
        CMIdle;
    eng::Ref<eng::SmoothPath> CMSkinMovePath;
    eng::TweenHandle openAni, closeAni;
    eng::Vector3 idleOffset{0, -1.7f, -6.6f};
    eng::Vector3 gameOffset{0, -9.1f, -9.1f};

protected:
    void Awake() override;

private:
    eng::TrackedDolly* SkinDolly() const;
    eng::TweenHandle MoveDolly(float to);
};

}  // namespace cr
