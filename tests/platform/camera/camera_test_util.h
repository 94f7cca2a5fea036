#pragma once
// A real camera with a brain, virtual cameras and the manual clock, shared by the camera tests.
#include "platform/camera/camera_rig.h"
#include "platform/core/core.h"
#include "platform/render/camera.h"

namespace eng::test {

constexpr float kDt = 1.f / 64;  // binary fractions keep the manual clock exact

struct Rig {
    Context ctx;
    Camera* camera;
    CameraBrain* brain;

    Rig() {
        GameObject* g = GameObject::Create("Main Camera");
        camera = g->AddComponent<Camera>();
        brain = g->AddComponent<CameraBrain>();
    }
    // A framing with no targets: it holds the pose it is given.
    VirtualCamera* Framing(const char* name, Vector3 position, float yaw, float fov, float blendTime,
                           bool active = true) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(position);
        g->transform()->SetEulerAngles({0, yaw, 0});
        auto* c = g->AddComponent<VirtualCamera>();
        c->fieldOfView = fov;
        c->blendTime = blendTime;
        c->blendEase = Ease::Linear;
        g->SetActive(active);
        return c;
    }
    void Step(float seconds, float dt = kDt) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) ctx.engine().Tick(dt);
    }
    Vector3 position() const { return camera->transform()->position(); }
    float yaw() const { return camera->transform()->eulerAngles().y; }
};

}  // namespace eng::test
