/*
 * Assembles a chest from primitive parts, with its bottom at y = 0 and its front facing -z.
 * BuildChestModel picks a colour set, then builds the body and the lid under one group. Riches
 * comes last because its jewel hangs on the lid. Whatever is parented to the lid is placed
 * relative to the hinge and turns with it.
 */
#include "runner/chest/chest_models.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "services/props/prop_kit.h"

namespace cr {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using props::Part;
using props::Rgb;

struct ChestLook {
    Color body, bodyDark, metal, lock;
};

// The header's kChestLidPivotY repeats kHeight's 0.95, so the two have to change together.
constexpr float kWidth = 1.7f, kHeight = 0.95f, kDepth = 1.15f;

void Body(Transform* t, const ChestLook& look) {
    Part(PrimitiveType::Box, "Body", look.body, t, {{0, kHeight / 2, 0}, {kWidth, kHeight, kDepth}}, true);
    Part(PrimitiveType::Box, "Base", look.bodyDark, t,
         {{0, 0.06f, 0}, {kWidth + 0.08f, 0.12f, kDepth + 0.08f}});
    Part(PrimitiveType::Box, "Rim", look.metal, t,
         {{0, kHeight - 0.04f, 0}, {kWidth + 0.05f, 0.09f, kDepth + 0.05f}});
    // The bands are slightly taller and deeper than the body, so their faces never share a plane
    // with it and flicker.
    for (float x : {-0.56f, 0.56f})
        Part(PrimitiveType::Box, "Band", look.metal, t,
             {{x, kHeight / 2, 0}, {0.14f, kHeight + 0.01f, kDepth + 0.03f}});
    // The body's front is at z = -0.575. The lock spans -0.655 to -0.575, flush against it, and
    // the keyhole reaches -0.67 to stand out from the lock.
    Part(PrimitiveType::Box, "Lock", look.lock, t, {{0, 0.7f, -kDepth / 2 - 0.04f}, {0.38f, 0.44f, 0.08f}});
    Part(PrimitiveType::Box, "Keyhole", Rgb(40, 24, 16), t,
         {{0, 0.66f, -kDepth / 2 - 0.085f}, {0.08f, 0.17f, 0.02f}});
}

Transform* Lid(Transform* t, const ChestLook& look) {
    Transform* lid = props::Group("Lid", t, {{0, kHeight, kDepth / 2}})->transform();
    // The lid's origin is the hinge at z = +0.575, so this offset brings its parts back over the
    // middle of the body.
    const float z = -kDepth / 2;
    Part(PrimitiveType::Box, "Slab", look.body, lid, {{0, 0.12f, z}, {kWidth, 0.24f, kDepth}});
    Part(PrimitiveType::Cylinder, "Dome", look.body, lid,
         {{0, 0.24f, z}, {0.62f, kWidth / 2, kDepth}, {0, 0, 90}});
    for (float x : {-0.56f, 0.56f})
        Part(PrimitiveType::Cylinder, "Band", look.metal, lid,
             {{x, 0.24f, z}, {0.66f, 0.07f, kDepth + 0.04f}, {0, 0, 90}});
    // Measured from the hinge: -1.18 here is -0.605 in the chest's space, just in front of the
    // body.
    Part(PrimitiveType::Box, "Latch", look.lock, lid, {{0, 0.06f, -kDepth - 0.03f}, {0.3f, 0.26f, 0.06f}});
    return lid;
}

// The upgraded chest's riches: gems on the bands, gold corners, a crown jewel and a sparkle around it.
void Riches(Transform* t, Transform* lid) {
    const Color gold = Rgb(255, 206, 64);
    for (float x : {-1.f, 1.f})
        for (float z : {-1.f, 1.f})
            Part(PrimitiveType::Box, "Corner", gold, t,
                 {{x * (kWidth / 2), kHeight / 2, z * (kDepth / 2)}, {0.2f, kHeight + 0.04f, 0.2f}});
    const Color gems[] = {Rgb(255, 60, 110), Rgb(70, 200, 255)};
    // The gems' x of 0.56 either side is that of the metal bands in Body.
    for (int i = 0; i < 2; ++i)
        Part(PrimitiveType::Sphere, "Gem", gems[i], t,
             {{i ? 0.56f : -0.56f, 0.45f, -kDepth / 2 - 0.05f}, Vector3(0.2f)});
    auto* jewel = Part(PrimitiveType::Sphere, "Jewel", Rgb(190, 90, 255), lid,
                       {{0, 0.6f, -kDepth / 2}, {0.34f, 0.34f, 0.34f}});
    jewel->GetComponent<eng::MeshRenderer>()->material()->lit = false;
    // The effect sits on the chest and not on the lid, so opening the lid does not swing it.
    auto* fx = t->gameObject()->AddComponent<eng::ParticleEffect>();
    fx->kind = eng::ParticleKind::Sparkle;
    fx->sprite = "Fx/Sparkle";
    fx->startColor = Color(1, 0.9f, 0.5f);
    fx->radius = 1.1f;
    fx->emissionRate = 14;
    fx->gravity = -0.4f;
    fx->speed = 0.3f;
    fx->startSize = 0.22f;
}

}  // namespace

eng::GameObject* BuildChestModel(const char* name, eng::Transform* parent, bool upgraded) {
    const ChestLook wood{Rgb(176, 104, 52), Rgb(110, 62, 32), Rgb(120, 126, 140), Rgb(250, 196, 60)};
    const ChestLook royal{Rgb(92, 54, 190), Rgb(58, 30, 120), Rgb(255, 206, 64), Rgb(255, 226, 110)};
    const ChestLook& look = upgraded ? royal : wood;
    // The scale applies to everything below, the hinge included: the upgraded lid turns at 0.95 *
    // 1.12 = 1.064 in the parent's units.
    eng::GameObject* model = props::Group(name, parent, {{0, 0, 0}, Vector3(upgraded ? 1.12f : 1)});
    Body(model->transform(), look);
    Transform* lid = Lid(model->transform(), look);
    if (upgraded) Riches(model->transform(), lid);
    return model;
}

}  // namespace cr
