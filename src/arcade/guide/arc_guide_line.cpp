// The guide's line on the ground: a trail of bright dots leading from the avatar's feet, with a double
// chevron riding along it towards the target, in the yard's warm orange and white.
#include "arcade/guide/arc_guide_manager.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using props::Part;
using props::Rgb;

// The line is drawn at twice its local size: the arrow head rides from 0.35 to 0.9 of it.
constexpr float kLineScale = 3.6f;
constexpr float kHeadRest = 0.35f;

// One "^" pointing along +z with its tip at `tipZ`: two arms and a white rim under them.
void Chevron(eng::Transform* head, float tipZ) {
    constexpr float kArm = 0.3f, kHalf = kArm * 0.5f * 0.7071f;
    for (float side : {-1.f, 1.f}) {
        const eng::Vector3 at{side * kHalf, 0, tipZ - kHalf};
        const eng::Vector3 yaw{0, -side * 45, 0};
        Part(PrimitiveType::Box, "Rim", eng::Color::White(), head,
             {at + eng::Vector3(0, -0.006f, 0), {0.15f, 0.016f, kArm + 0.06f}, yaw});
        Part(PrimitiveType::Box, "Arm", Rgb(255, 140, 30), head, {at, {0.095f, 0.028f, kArm}, yaw});
    }
}

}  // namespace

void BuildGuide(eng::GameObject* root) {
    eng::GameObject* guide = props::Group("Guide", root->transform());
    eng::GameObject* line =
        props::Group("TotLine", guide->transform(), {{0, 0, 0}, eng::Vector3(kLineScale)});
    eng::Transform* t = line->transform();
    // The director moves the first child, the arrow head.
    eng::GameObject* head = props::Group("ArrowHead", t, {{0, 0.02f, kHeadRest}});
    Chevron(head->transform(), 0.08f);
    Chevron(head->transform(), -0.07f);
    for (int i = 0; i < 6; ++i) {
        const float z = 0.16f + 0.13f * static_cast<float>(i);
        const float r = 0.06f + 0.008f * static_cast<float>(i);
        Part(PrimitiveType::Cylinder, "DotRim", eng::Color::White(), t,
             {{0, 0.01f, z}, {r + 0.03f, 0.008f, r + 0.03f}});
        Part(PrimitiveType::Cylinder, "Dot", Rgb(255, 196, 50), t, {{0, 0.016f, z}, {r, 0.01f, r}});
    }
    auto* director = guide->AddComponent<ArcGuideManager>();
    director->totLine = t;
}

}  // namespace cr::arc
