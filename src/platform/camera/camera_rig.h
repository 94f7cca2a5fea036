#pragma once
// Camera rigs: virtual cameras (framings that follow and aim at targets, with damping and a lens), the
// brain that blends the real camera to the live one, and a dolly that rides a smooth path.
//
//     auto* brain = mainCameraObject->AddComponent<eng::CameraBrain>();
//     auto* cam = eng::GameObject::Create("CMGame")->AddComponent<eng::VirtualCamera>();
//     cam->Follow = player;
//     cam->LookAt = player;
//     cam->followOffset = {0, 6, -8};
//     cam->damping = 0.3f;
//     cam->gameObject()->SetActive(true);  // the most recently activated camera is live
#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_state.h"
#include "platform/camera/camera_tweens.h"
#include "platform/camera/smooth_path.h"
#include "platform/camera/tracked_dolly.h"
#include "platform/camera/virtual_camera.h"
#include "platform/camera/virtual_camera_registry.h"
