/*
 * Dresses a road with objects put together from primitives. The start gate and finish line are
 * groups placed on a road frame and share Arch for pillars, banner and text. Islands goes through
 * the straight slots and lets one running counter decide prop, side, offset and rotation, so the
 * same plan gives the same scenery each time. Water lays a single plane under it all, sized from
 * the plan's bounds.
 */
#include "runner/level/road_scenery.h"

#include <cmath>

#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "runner/level/gate_label.h"
#include "runner/level/road_theme.h"
#include "runner/level/water_handler.h"
#include "services/props/prop_kit.h"

namespace cr::scenery {

using eng::GameObject;
using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

namespace {

GameObject* At(const std::string& name, eng::Transform* parent, const RoadFrame& f) {
    return props::Group(name, parent, {f.pos, {1, 1, 1}, {0, f.yaw, 0}});
}

void Label(eng::Transform* parent, const std::string& text, Vector3 pos, float size, eng::Color colour) {
    GameObject* g = props::Group("Label", parent, {pos});
    auto* label = g->AddComponent<eng::TextMesh>();
    label->text = text;
    label->characterSize = size;
    label->color = colour;
    // With billboarding off the text keeps the gate's orientation instead of turning to the
    // camera.
    label->billboard = false;
    label->fontSize = 64;
    label->outlineWidth = 3;
    g->AddComponent<GateLabel>();
}

// `height` is the banner's: the start gate's clears the menu's view down the road; the finish gate's sits
// under the running camera, so that it comes down the screen, out of the HUD's band, as the runner nears it.
void Arch(eng::Transform* t, eng::Color pillar, eng::Color banner, const std::string& text, float height) {
    // The pillars stand at 3.7, outside the road's half width of 3. Half the height serves as both
    // centre and y scale, which takes a cylinder 2 units tall at scale 1 from y 0 up to height.
    for (float x : {-3.7f, 3.7f}) {
        Part(PrimitiveType::Cylinder, "Pillar", pillar, t,
             {{x, height * 0.5f, 0}, {0.5f, height * 0.5f, 0.5f}}, true);
        Part(PrimitiveType::Sphere, "Knob", banner, t, {{x, height + 0.6f, 0}, {0.7f, 0.7f, 0.7f}});
    }
    Part(PrimitiveType::Box, "Banner", banner, t, {{0, height, 0}, {7.4f, 1.0f, 0.3f}});
    // The banner is 0.3 deep, so its near face is at z -0.15; the text sits 0.05 in front of it,
    // on the side the runner comes from.
    Label(t, text, {0, height, -0.2f}, 0.75f, eng::Color::White());
}

}  // namespace

void StartGate(eng::Transform* parent, const RoadFrame& at) {
    Arch(At("StartGate", parent, at)->transform(), Rgb(250, 250, 250), Rgb(255, 140, 40), "出发", 6.1f);
}

void FinishLine(eng::Transform* parent, const RoadFrame& at) {
    GameObject* g = At("FinishLine", parent, at);
    // Twelve columns of 0.5 centred from -2.75 to 2.75 fill the road's width from -3 to 3, and two
    // rows cover z 0 to 1. The undersides sit at y 0.005, just above the road's top at 0, so the
    // two surfaces do not coincide.
    for (int i = 0; i < 12; ++i)
        for (int row = 0; row < 2; ++row) {
            // Adding row to the column shifts the second row by one tile, which makes a
            // checkerboard instead of stripes.
            const bool dark = (i + row) % 2 == 0;
            Part(PrimitiveType::Box, "Check", dark ? Rgb(30, 30, 36) : Rgb(250, 250, 250), g->transform(),
                 {{-2.75f + 0.5f * static_cast<float>(i), 0.015f, 0.25f + 0.5f * static_cast<float>(row)},
                  {0.5f, 0.02f, 0.5f}});
        }
    Arch(g->transform(), Rgb(60, 200, 110), Rgb(40, 150, 255), "终点", 3.9f);
}

namespace {

void PalmIsland(eng::Transform* t, int k) {
    const float r = 2.2f + static_cast<float>(k % 3) * 0.6f;
    // The centre is at the height of the water plane, -0.9, so only the upper half of the sphere
    // shows as a beach.
    Part(PrimitiveType::Sphere, "Sand", Rgb(250, 226, 160), t, {{0, -0.9f, 0}, {r * 2, 1.6f, r * 2}});
    Part(PrimitiveType::Sphere, "Grass", Rgb(110, 200, 90), t, {{0, -0.45f, 0}, {r * 1.5f, 0.9f, r * 1.5f}});
    Part(PrimitiveType::Cylinder, "Trunk", Rgb(150, 100, 60), t,
         {{0.3f, 1.0f, 0}, {0.3f, 1.4f, 0.3f}, {0, 0, 8}});
    // The leaves stand a quarter turn apart: 1.57 is about half of pi for the position in radians,
    // matched by 90 degrees of yaw.
    for (int leaf = 0; leaf < 4; ++leaf)
        Part(PrimitiveType::Sphere, "Leaf", Rgb(60, 170, 80), t,
             {{0.5f + 0.8f * std::cos(leaf * 1.57f), 2.4f, 0.8f * std::sin(leaf * 1.57f)},
              {1.6f, 0.35f, 0.7f},
              {0, leaf * 90.f, -15}});
}

void Boat(eng::Transform* t, int k) {
    // Islands asks for a boat at k 1, 4, 7 and so on, so odd and even alternate and neighbouring
    // boats differ in hull colour.
    const eng::Color hull = k % 2 ? Rgb(240, 90, 80) : Rgb(80, 140, 240);
    Part(PrimitiveType::Box, "Hull", hull, t, {{0, -0.55f, 0}, {1.4f, 0.6f, 3.2f}});
    Part(PrimitiveType::Box, "Deck", Rgb(250, 240, 220), t, {{0, -0.2f, 0}, {1.2f, 0.12f, 3.0f}});
    Part(PrimitiveType::Cylinder, "Mast", Rgb(120, 90, 60), t, {{0, 1.2f, 0.2f}, {0.12f, 1.4f, 0.12f}});
    Part(PrimitiveType::Box, "Sail", Rgb(255, 255, 255), t, {{0, 1.4f, -0.45f}, {0.06f, 2.0f, 1.2f}});
}

void Rocks(eng::Transform* t, int k) {
    // The rocks get narrower from 1.8 to 1.2, and their heights alternate with k + i: for k 2 they
    // are -0.6, -0.4, -0.6, for k 5 the reverse.
    for (int i = 0; i < 3; ++i)
        Part(PrimitiveType::Sphere, "Rock", i % 2 ? Rgb(150, 150, 160) : Rgb(120, 124, 136), t,
             {{(i - 1) * 1.3f, -0.6f + 0.2f * static_cast<float>((k + i) % 2),
               0.4f * static_cast<float>(i % 2)},
              {1.8f - 0.3f * static_cast<float>(i), 1.6f, 1.5f},
              {0, 30.f * static_cast<float>(i + k), 0}});
    Part(PrimitiveType::Cylinder, "Buoy", Rgb(255, 80, 60), t, {{2.6f, -0.5f, 1.2f}, {0.5f, 0.5f, 0.5f}});
    Part(PrimitiveType::Sphere, "BuoyTop", Rgb(255, 255, 255), t, {{2.6f, 0.15f, 1.2f}, {0.4f, 0.4f, 0.4f}});
}

}  // namespace

void Islands(eng::Transform* parent, const RoadPlan& plan) {
    GameObject* root = GameObject::Create("Islands", parent);
    // Counts straight slots only, so a corner neither gets a prop nor shifts the sequence.
    int k = 0;
    for (const auto& s : plan.slots) {
        if (s.type != BlockType::Straight) continue;
        const float side = k % 2 ? -1.f : 1.f;
        // Gives 9, 11, 13, 10, 12 and then repeats, well clear of the road's edge at 3.
        const float lateral = 9.f + static_cast<float>((k * 7) % 5);
        // The distance into the slot runs through 6, 11, 7, 12 and so on, staying between 6 and 14
        // of the block's 20 units. 5 and 9 share no factor, so nine slots pass before a value
        // returns.
        const Vector3 pos = s.at.pos + s.at.forward() * (6.f + static_cast<float>((k * 5) % 9)) +
                            s.at.right() * (side * lateral);
        GameObject* spot = props::Group("Scenery" + std::to_string(k), root->transform(),
                                        {pos, {1, 1, 1}, {0, s.at.yaw + 40.f * static_cast<float>(k), 0}});
        switch (k % 3) {
            case 0:
                PalmIsland(spot->transform(), k);
                break;
            case 1:
                Boat(spot->transform(), k);
                break;
            default:
                Rocks(spot->transform(), k);
                break;
        }
        ++k;
    }
}

void Water(eng::Transform* parent, const RoadPlan& plan) {
    const Vector3 centre = (plan.boundsMin + plan.boundsMax) * 0.5f;
    // The 160 adds 80 units of water on each side of the road's bounds. A straight road 42 long
    // along z gets an extent of 160 by 202, so the scale below becomes 16 by 20.2, for a plane 10
    // units across at scale 1.
    const Vector3 extent = plan.boundsMax - plan.boundsMin + Vector3(160);
    GameObject* g = eng::CreatePrimitive(PrimitiveType::Plane, "Water", eng::Color::White(), parent);
    g->transform()->SetLocalPosition({centre.x, -0.9f, centre.z});
    g->transform()->SetLocalScale({extent.x / 10, 1, extent.z / 10});
    auto* mr = g->GetComponent<eng::MeshRenderer>();
    auto* water = g->AddComponent<WaterHandler>();
    // The handler shares the plane's own material instead of a copy, so a colour set through it
    // shows on this water.
    water->waterMat = std::shared_ptr<eng::Material>(mr->sharedMaterial);
}

}  // namespace cr::scenery
