/*
 * Builds the scenery around the chest from primitives and sprites, in the space of the given
 * parent. BuildChestRoom makes one "Room" group and fills it with three sets of parts that do not
 * depend on each other, so their order is free. BuildGiftGlow is a separate step because it hangs
 * on a point of the chest rather than on the room. The viewer looks along +z, so a smaller z
 * brings a wall decoration nearer.
 */
#include "runner/chest/chest_room.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "services/props/prop_kit.h"

#include <tuple>

namespace cr {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using props::Part;
using props::Rgb;

// An unlit part keeps its full colour whatever the room's lighting. Blending follows from the
// alpha: the light beam's 0.1 turns it on, while an opaque flame leaves it off.
eng::GameObject* Glow(PrimitiveType type, const char* name, Color color, Transform* parent,
                      const props::Place& place) {
    auto* g = Part(type, name, color, parent, place);
    auto* material = g->GetComponent<eng::MeshRenderer>()->material();
    material->lit = false;
    material->transparent = color.a < 1;
    return g;
}

// The effect is added to the given object itself, so it moves and disappears with it. The negative
// gravity makes the sparkles rise.
eng::ParticleEffect* Sparkles(Transform* at, Color color, float radius, float rate) {
    auto* fx = at->gameObject()->AddComponent<eng::ParticleEffect>();
    fx->kind = eng::ParticleKind::Sparkle;
    fx->sprite = "Fx/Sparkle";
    fx->startColor = color;
    fx->radius = radius;
    fx->emissionRate = rate;
    fx->gravity = -0.6f;
    fx->speed = 0.4f;
    return fx;
}

void Walls(Transform* t) {
    // The floor's top is at -0.6 + 0.1 = -0.5, which is where the carpet's underside lies.
    Part(PrimitiveType::Box, "Floor", Rgb(96, 58, 44), t, {{0, -0.6f, 2}, {16, 0.2f, 18}});
    Part(PrimitiveType::Box, "Carpet", Rgb(196, 44, 58), t, {{0, -0.48f, -4}, {2.6f, 0.04f, 8}});
    // Each edge strip starts at 1.29, just inside the carpet's half width of 1.3, so no gap shows
    // between them.
    for (float x : {-1.35f, 1.35f})
        Part(PrimitiveType::Box, "CarpetEdge", Rgb(250, 196, 70), t, {{x, -0.47f, -4}, {0.12f, 0.05f, 8}});
    Part(PrimitiveType::Box, "BackWall", Rgb(74, 42, 118), t, {{0, 6, 5}, {18, 14, 0.4f}});
    Part(PrimitiveType::Box, "WallBand", Rgb(120, 74, 170), t, {{0, 0.4f, 4.75f}, {18, 1.2f, 0.2f}});
    for (float x : {-3.4f, 3.4f})
        Part(PrimitiveType::Box, "Pillar", Rgb(124, 82, 176), t, {{x, 6, 4.5f}, {0.9f, 14, 0.9f}});
    // Pole, cup and flame share x and z and stack upwards. At 2.75 the torches stay clear of the
    // pillars, whose inner faces are at 3.4 - 0.45 = 2.95.
    for (float x : {-2.75f, 2.75f}) {
        Part(PrimitiveType::Cylinder, "TorchPole", Rgb(70, 50, 40), t,
             {{x, 2.6f, 4.5f}, {0.14f, 0.45f, 0.14f}});
        Part(PrimitiveType::Cylinder, "TorchCup", Rgb(250, 196, 70), t,
             {{x, 3.1f, 4.5f}, {0.34f, 0.1f, 0.34f}});
        auto* flame = Glow(PrimitiveType::Sphere, "Flame", Rgb(255, 170, 60), t,
                           {{x, 3.4f, 4.5f}, {0.3f, 0.46f, 0.3f}});
        Sparkles(flame->transform(), Color(1, 0.7f, 0.3f), 0.25f, 10);
    }
}

void Banners(Transform* t) {
    // Banner, hem and star step towards the viewer at z = 4.7, 4.66 and 4.62, all in front of the
    // wall's face at 4.8, so each covers the one behind.
    for (float x : {-1.9f, 1.9f}) {
        Part(PrimitiveType::Box, "Banner", Rgb(206, 50, 70), t, {{x, 5.2f, 4.7f}, {1.2f, 3.2f, 0.05f}});
        Part(PrimitiveType::Box, "BannerHem", Rgb(250, 196, 70), t,
             {{x, 3.65f, 4.66f}, {1.2f, 0.14f, 0.05f}});
        eng::GameObject* star = eng::GameObject::Create("BannerStar", t);
        star->transform()->SetLocalPosition({x, 5.4f, 4.62f});
        auto* s = star->AddComponent<eng::SpriteRenderer>();
        s->sprite = "Icons/Star";
        s->size = {0.8f, 0.8f};
    }
    // The emblem over the chest, hidden by the reward card once it shows.
    for (auto [sprite, size, z] :
         {std::tuple{"Fx/Ring", 2.6f, 4.7f}, std::tuple{"Icons/Star", 1.7f, 4.68f}}) {
        eng::GameObject* emblem = eng::GameObject::Create("Emblem", t);
        emblem->transform()->SetLocalPosition({0, 4.9f, z});
        auto* s = emblem->AddComponent<eng::SpriteRenderer>();
        s->sprite = sprite;
        s->size = {size, size};
        s->color = props::Rgb(255, 206, 80);
    }
}

void Treasure(Transform* t) {
    Part(PrimitiveType::Cylinder, "Pedestal", Rgb(156, 146, 182), t, {{0, -0.26f, 0}, {3.1f, 0.24f, 3.1f}},
         true);
    Part(PrimitiveType::Cylinder, "PedestalRim", Rgb(250, 200, 76), t, {{0, -0.12f, 0}, {3.2f, 0.05f, 3.2f}});
    const Color gold = Rgb(255, 204, 64);
    // Each step up raises the coin by 0.09, narrows it by 0.1 and shifts it sideways on odd steps.
    // For i = 3 on the right: x = 2.55, y = -0.17, z = 0.6, width 0.4.
    for (float side : {-1.f, 1.f})
        for (int i = 0; i < 4; ++i)
            Part(PrimitiveType::Cylinder, "Coins", gold, t,
                 {{side * (2.4f + 0.15f * (i % 2)), -0.44f + 0.09f * i, 0.9f - 0.1f * i},
                  {0.7f - 0.1f * i, 0.04f, 0.7f - 0.1f * i}});
    Glow(PrimitiveType::Cylinder, "LightBeam", Color(1, 0.93f, 0.66f, 0.1f), t,
         {{0, 7, 0}, {2.8f, 7.2f, 2.8f}});
}

}  // namespace

void BuildChestRoom(eng::Transform* parent) {
    eng::Transform* room = props::Group("Room", parent)->transform();
    Walls(room);
    Banners(room);
    Treasure(room);
}

void BuildGiftGlow(eng::Transform* inside) {
    // Without a point to hang on, the glow is skipped.
    if (!inside) return;
    // Each call adds another beam, so call it once per opened chest.
    auto* beam = Glow(PrimitiveType::Cylinder, "GiftBeam", Color(1, 0.9f, 0.45f, 0.35f), inside,
                      {{0, 1.2f, 0}, {1.1f, 1.2f, 0.8f}});
    Sparkles(beam->transform(), Color(1, 0.92f, 0.5f), 0.8f, 26);
}

}  // namespace cr
