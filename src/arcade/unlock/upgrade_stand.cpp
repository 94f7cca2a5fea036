// The upgrade spot's stand: a round pedestal with a pile of coins, under a green arrow that turns and bobs
// so the spot reads as "things get better here" from across the yard.
#include "arcade/unlock/unlock_yard.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

using eng::PrimitiveType;
using props::Part;
using props::Rgb;

void BuildUpgradeStand(eng::GameObject* root) {
    eng::Transform* t = root->transform();
    Part(PrimitiveType::Cylinder, "Pedestal", Rgb(255, 170, 60), t, {{0, 0.3f, 0}, {1.2f, 0.3f, 1.2f}}, true);
    Part(PrimitiveType::Cylinder, "PedestalTop", Rgb(255, 225, 150), t, {{0, 0.61f, 0}, {1.1f, 0.02f, 1.1f}});
    for (int i = 0; i < 3; ++i)
        Part(PrimitiveType::Cylinder, "Coin", Rgb(255, 204, 64), t,
             {{0.4f - 0.05f * static_cast<float>(i), 0.66f + 0.07f * static_cast<float>(i), -0.2f},
              {0.36f, 0.03f, 0.36f}});
    eng::GameObject* arrow = props::Group("Arrow", t, {{0, 0.95f, 0}});
    Part(PrimitiveType::Box, "Shaft", Rgb(90, 200, 110), arrow->transform(),
         {{0, -0.12f, 0}, {0.26f, 0.42f, 0.26f}});
    Part(PrimitiveType::Box, "Head", Rgb(90, 200, 110), arrow->transform(),
         {{0, 0.16f, 0}, {0.44f, 0.44f, 0.26f}, {0, 0, 45}});
    eng::Tweens::DOLocalRotate(arrow->transform(), {0, 360, 0}, 5, eng::RotateMode::LocalAxisAdd)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Incremental);
    eng::Tweens::DOLocalMoveY(arrow->transform(), 1.05f, 1.2f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
    auto* solid = root->AddComponent<eng::BoxCollider>();
    solid->center = {0, 0.7f, 0};
    solid->size = {1.2f, 1.4f, 1.2f};
}

}  // namespace cr::arc
