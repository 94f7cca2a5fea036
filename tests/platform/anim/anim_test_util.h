#pragma once
// A manual clock, a small jointed model and clips that hold one pose, for the animation tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/anim.h"
#include "platform/core/core.h"

namespace eng::test {

// Binary fractions keep the manual clock exact.
constexpr float kDt = 1.f / 64;

inline void Step(Context& ctx, float seconds, float dt = kDt) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) ctx.engine().Tick(dt);
}

// root -> Arm -> Arm/Hand, with the arm at rest at (0, 1, 0).
inline GameObject* MakeModel(const std::string& name = "Model") {
    GameObject* root = GameObject::Create(name);
    GameObject* arm = GameObject::Create("Arm", root->transform());
    arm->transform()->SetLocalPosition({0, 1, 0});
    GameObject::Create("Hand", arm->transform());
    return root;
}

// A clip that holds the arm at x = `x` for `length` seconds.
inline std::shared_ptr<AnimationClip> Hold(const std::string& name, float x, float length = 1,
                                           bool loop = true) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->PositionKey("Arm", 0, {x, 1, 0}).PositionKey("Arm", length, {x, 1, 0});
    return clip;
}

// A clip that moves the arm linearly from x = 0 to x = `length` (x equals the clip time).
inline std::shared_ptr<AnimationClip> Ramp(const std::string& name, float length = 1, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->Track("Arm").interpolation = KeyInterpolation::Linear;
    clip->PositionKey("Arm", 0, {0, 1, 0}).PositionKey("Arm", length, {length, 1, 0});
    return clip;
}

inline float ArmX(GameObject* model) {
    return model->transform()->Find("Arm")->localPosition().x;
}

// A context with one model whose animator plays `controller`, attached on demand.
class AnimatorFixture : public testing::Test {
protected:
    void SetUp() override { ctx.log().SetEcho(false); }
    Animator* Attach() {
        animator = model->AddComponent<Animator>();
        animator->controller = controller;
        return animator;
    }

    Context ctx;
    GameObject* model = MakeModel();
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Test");
    Animator* animator = nullptr;
};

}  // namespace eng::test
