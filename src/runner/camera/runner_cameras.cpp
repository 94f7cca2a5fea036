#include "runner/camera/runner_cameras.h"

#include "platform/render/light.h"
#include "runner/camera/g_cam_manager.h"

namespace cr {

namespace {

using eng::GameObject;
using eng::Vector3;

struct Framing {
    const char* name;
    Vector3 followOffset;  // in the player's space: +z is ahead on the road
    // The point aimed at, as an offset from the target like the one above: CMStart looks 1.2 up
    // and 6 ahead of the player.
    Vector3 lookAtOffset;
    float fieldOfView;
    float damping;
    float blendTime;
    // Set in the CMStart row alone, so the scene opens with a single live framing, as the manager
    // keeps it later.
    bool activeAtStart;
};

// Start: the menu's view over the character down the road. Game: behind and above while running.
// Placement: high behind the battle lanes, the whole deck from the enemy cards down to the hand held up at
// the bottom of the screen. Idle: a three-quarter view of the character at the road's end.
constexpr Framing kFramings[] = {
    {"CMStart", {0, 3.4f, -6.2f}, {0, 1.2f, 6}, 55, 0, 1, true},
    {"CMGame", {0, 6.2f, -7.4f}, {0, 0.8f, 5}, 60, 0.15f, 1, false},
    {"CMPlacement", {0, 13, -3}, {0, 0, 9.3f}, 60, 0.3f, 1.2f, false},
    {"CMMysteryGate", {0, 4, -5}, {0, 1.5f, 8}, 60, 0.2f, 0.8f, false},
    {"CMPlayerSkin", {0, 1.8f, 4.5f}, {0, 0.3f, 0}, 45, 0, 0.6f, false},
    {"CMTransition", {0, 9, -9}, {0, 0, 4}, 60, 0.2f, 1, false},
    {"CMIdle", {3.2f, 3.6f, -6.4f}, {0, 1.2f, 1}, 55, 0.3f, 1, false},
};

eng::VirtualCamera* BuildFraming(const Framing& f, eng::Transform* parent) {
    GameObject* g = GameObject::Create(f.name, parent);
    auto* cam = g->AddComponent<eng::VirtualCamera>();
    cam->followOffset = f.followOffset;
    cam->lookAtOffset = f.lookAtOffset;
    cam->fieldOfView = f.fieldOfView;
    cam->damping = f.damping;
    cam->blendTime = f.blendTime;
    cam->blendEase = eng::Ease::InOutQuad;
    // The inactive cameras are fully set up too, so switching one on later needs only its target
    // and SetActive.
    g->SetActive(f.activeAtStart);
    return cam;
}

}  // namespace

GCamManager* BuildRunnerCameras() {
    GameObject* real = GameObject::Create("Main Camera");
    real->SetTag("MainCamera");
    // The same values as CMStart's follow offset, so with the player at the origin the real camera
    // already stands where the first framing wants it.
    real->transform()->SetPosition({0, 3.4f, -6.2f});
    auto* camera = real->AddComponent<eng::Camera>();
    camera->backgroundColor = eng::Color(0.55f, 0.8f, 0.98f);
    camera->farClipPlane = 400;
    real->AddComponent<eng::CameraBrain>();

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<eng::Light>();
    light->color = eng::Color(1, 0.97f, 0.9f);
    light->ambient = eng::Color(0.5f, 0.52f, 0.6f);

    GameObject* rig = GameObject::Create("CameraManager");
    auto* cams = rig->AddComponent<GCamManager>();
    cams->mainCamera = camera;
    // The order must be that of kFramings, since the loop pairs row i with slot i and takes its
    // count from the table. A row added without a slot would write past the end of this array.
    eng::Ref<eng::VirtualCamera>* slots[] = {&cams->CMStart,       &cams->CMGame,       &cams->CMPlacement,
                                             &cams->CMMysteryGate, &cams->CMPlayerSkin, &cams->CMTransition,
                                             &cams->CMIdle};
    for (size_t i = 0; i < std::size(kFramings); ++i)
        *slots[i] = BuildFraming(kFramings[i], rig->transform());

    GameObject* path = GameObject::Create("CMSkinMovePath", rig->transform());
    auto* smooth = path->AddComponent<eng::SmoothPath>();
    // The path comes down from height 2.4 to 1.4 while moving in from x -1.8 to the middle. The
    // points are the path's own, so they travel with it when SetTargetToAll gives it another
    // parent.
    smooth->SetWaypoints({{-1.8f, 2.4f, -0.5f}, {-0.9f, 1.9f, 0.3f}, {0, 1.4f, 0.97f}});
    cams->CMSkinMovePath = smooth;
    // The dolly has to sit on the CMPlayerSkin object itself, because the manager looks for it
    // there each time it moves the showcase.
    cams->CMPlayerSkin->gameObject()->AddComponent<eng::TrackedDolly>()->path = smooth;
    return cams;
}

}  // namespace cr
