/*
 * Builds a boss as two nested objects, a root under the parent and a child called Body that holds
 * the look. The animator sits on the root while its clips key "Body" by that name, so the sway and
 * the lunge move the child relative to the root and leave the root's own placement alone.
 */
#include "runner/battle/boss_models.h"

#include <memory>

#include "data/config.h"
#include "platform/anim/anim.h"
#include "runner/battle/boss_model_parts.h"
#include "services/props/prop_kit.h"

namespace cr {

namespace {

using eng::Vector3;

std::shared_ptr<eng::AnimatorController> BossController() {
    auto idle = std::make_shared<eng::AnimationClip>("Idle", 2.f, true);
    idle->PositionKey("Body", 0, {0, 0, 0})
        .PositionKey("Body", 1, {0, 0.25f, 0})
        .PositionKey("Body", 2, {0, 0, 0});
    idle->EulerKey("Body", 0, {0, -6, 0}).EulerKey("Body", 1, {0, 6, 0}).EulerKey("Body", 2, {0, -6, 0});
    idle->ScaleKey("Body", 0, Vector3(1))
        .ScaleKey("Body", 1, {1.04f, 0.97f, 1.04f})
        .ScaleKey("Body", 2, Vector3(1));
    auto attack = std::make_shared<eng::AnimationClip>("Attack", 0.45f, false);
    // The body rears up and back to z 0.6 by 0.15 s, strikes to z -1.4, the side it faces, by 0.25
    // s, and is home again at 0.45 s. The tilt below shares these key times and has to move with
    // them.
    attack->PositionKey("Body", 0, {0, 0, 0})
        .PositionKey("Body", 0.15f, {0, 0.5f, 0.6f})
        .PositionKey("Body", 0.25f, {0, -0.1f, -1.4f})
        .PositionKey("Body", 0.45f, {0, 0, 0});
    attack->EulerKey("Body", 0, {0, 0, 0})
        .EulerKey("Body", 0.15f, {-14, 0, 0})
        .EulerKey("Body", 0.25f, {18, 0, 0});
    attack->EulerKey("Body", 0.45f, {0, 0, 0});
    auto c = std::make_shared<eng::AnimatorController>("Boss");
    c->AddState("Idle", idle);
    c->AddState("Attack", attack).AddTransition("Idle").ExitTime(1).Duration(0.1f);
    return c;
}

int ThemeOf(const std::string& name) {
    // The position in the queue is the theme number, so reordering Config::bossQueue changes which
    // look a name gets.
    for (size_t i = 0; i < Config::bossQueue.size(); ++i)
        if (name == Config::bossQueue[i]) return static_cast<int>(i);
    return 0;
}

}  // namespace

eng::GameObject* SpawnBoss(const std::string& name, eng::Transform* parent) {
    eng::GameObject* root = props::Group("Boss_" + name, parent, {{0, 0, 1.9f}});
    eng::GameObject* body = props::Group("Body", root->transform());
    boss_parts::Build(ThemeOf(name), body->transform());
    auto* animator = root->AddComponent<eng::Animator>();
    animator->controller = BossController();
    return root;
}

}  // namespace cr
