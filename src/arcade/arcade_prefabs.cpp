// The two pooled pieces of the arcade: the collect point (a blue crystal block that stacks 0.25 apart)
// and the coin.
#include "arcade/arcade_prefabs.h"

#include "arcade/carry_object.h"
#include "platform/resources/resources.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using props::Part;
using props::Rgb;

void BuildCollectPoint(eng::GameObject* root) {
    root->AddComponent<CarryObject>()->cot = COT::Cube;
    eng::Transform* t = root->transform();
    // The piece stands on its pivot, so a stack of them is 0.25 a step from the bottom up.
    Part(PrimitiveType::Box, "Block", Rgb(70, 170, 245), t, {{0, 0.115f, 0}, {0.23f, 0.23f, 0.23f}}, true);
    Part(PrimitiveType::Box, "Top", Rgb(150, 230, 255), t, {{0, 0.232f, 0}, {0.17f, 0.012f, 0.17f}});
    Part(PrimitiveType::Box, "Shine", Rgb(235, 252, 255), t, {{-0.05f, 0.16f, -0.117f}, {0.05f, 0.1f, 0.01f}});
}

// A little stack of three coins, as high as a layer of the truck's pile (0.2), so the layers sit on each
// other.
void BuildCoin(eng::GameObject* root) {
    eng::Transform* t = root->transform();
    for (int i = 0; i < 3; ++i) {
        const float y = 0.033f + 0.066f * static_cast<float>(i), dx = i == 1 ? 0.02f : 0;
        Part(PrimitiveType::Cylinder, "Rim", Rgb(230, 160, 30), t, {{dx, y, 0}, {0.36f, 0.031f, 0.36f}}, i == 0);
    }
    Part(PrimitiveType::Cylinder, "Face", Rgb(255, 214, 70), t, {{0, 0.2f, 0}, {0.28f, 0.006f, 0.28f}});
}

}  // namespace

void RegisterPrefabs(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    resources.RegisterTemplate("Prefabs/CollectPoint", BuildCollectPoint);
    resources.RegisterTemplate("Prefabs/Money", BuildCoin);
}

}  // namespace cr::arc
