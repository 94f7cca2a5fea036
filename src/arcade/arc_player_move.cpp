// The avatar's frame: the joystick walk with its dead zone, the turn, the "MoveSpeed" blend, the follow
// camera, and the carry pose of the arms while a stack rides on the back.
#include <cmath>

#include "arcade/arc_player_controller.h"
#include "arcade/arc_rules.h"
#include "arcade/arcade_idle_manager.h"
#include "data/data_manager.h"

namespace cr {

namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kFollow = 0.1f;  // of the way to the target, each frame

float Dt() {
    return eng::Context::Current().time().deltaTime();
}

}  // namespace

void ArcPlayerController::Update() {
    if (isShowPanel || !joystick) return;
    const eng::Vector2 dir = joystick->Direction();
    const float target = DataManager::ArcData().scooterOnLock ? glm::length(dir) : 2.f;
    moveSpeed_ += (target - moveSpeed_) * kFollow;
    if (auto* a = playerAni.get()) a->SetFloat("MoveSpeed", moveSpeed_);
    if (glm::length(dir) <= kDeadZone) return;
    Move(dir, Dt());
}

void ArcPlayerController::Move(eng::Vector2 dir, float dt) {
    eng::Camera* cam = playerCam.get();
    if (!cam) return;
    eng::Transform* view = cam->transform();
    // The camera's full forward, tilt included: pushing up walks slower on the ground than sideways.
    eng::Vector3 d = view->forward() * dir.y + view->right() * dir.x;
    if (glm::length(d) <= 0) return;
    d = glm::normalize(d);
    d.y = -2;
    if (auto* c = cc.get()) c->Move(d * DataManager::ArcData().ArcPlayerMoveSpeed() * dt);
    const float targetYaw = std::atan2(d.x, d.z) * 57.29578f + view->eulerAngles().y;
    const float yaw = arc::SmoothDampAngle(transform()->eulerAngles().y, targetYaw, _rotationVelocity,
                                           RotationSmoothTime, dt);
    transform()->SetEulerAngles({0, yaw, 0});
}

void ArcPlayerController::LateUpdate() {
    PoseCarry(Dt());
    eng::Camera* cam = playerCam.get();
    if (!cam) return;
    auto* manager = ArcadeIdleManager::Instance();
    const int step = manager ? manager->GetCameMutiDis() : 1;
    const eng::Vector3 me = transform()->position();
    const eng::Vector3 target = me + cameraOffset * arc::ZoomFactor(step);
    eng::Transform* view = cam->transform();
    view->SetPosition(view->position() + (target - view->position()) * kFollow);
    view->LookAt(me);
}

void ArcPlayerController::PoseCarry(float dt) {
    // The arms reach back and up to steady the stack; they ease in and out as the stack comes and goes.
    const float goal = CarriedCount() > 0 && !isShowPanel ? 1.f : 0.f;
    carryWeight_ += (goal - carryWeight_) * std::min(1.f, dt * 8.f);
    if (carryWeight_ < 0.01f) return;
    eng::Animator* a = playerAni.get();
    if (!a) return;
    eng::Transform* root = a->transform();
    for (float side : {-1.f, 1.f}) {
        eng::Transform* t = root->Find(side < 0 ? "Hips/Spine/ArmL" : "Hips/Spine/ArmR");
        if (!t) continue;
        const eng::Quaternion carry = eng::math::Euler({140, 0, side * 25});
        t->SetLocalRotation(glm::slerp(t->localRotation(), carry, carryWeight_));
    }
}

}  // namespace cr
