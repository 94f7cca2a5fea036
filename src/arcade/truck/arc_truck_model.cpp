/*
 * Builds the truck from primitive parts under one root, and places and paints its bundles.
 * BuildTruckBody makes the chassis, then Cab, Bed and Wheel add their parts in the root's frame,
 * so moving the root moves the whole truck. Bed and Wheel also record in TruckBody the pieces that
 * are needed later, such as the wheels to turn and the bundles to show. BundlePlace serves both
 * the building here and ArcTruckDrive, so a loaded bundle lands where it was built.
 */
#include "arcade/truck/arc_truck_model.h"

#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

const eng::Color kCab = Rgb(236, 84, 72), kCabDark = Rgb(196, 58, 52), kGlass = Rgb(170, 225, 255);
const eng::Color kWood = Rgb(206, 154, 96), kWoodDark = Rgb(170, 120, 72), kSteel = Rgb(70, 72, 86);

// The cylinders are tipped 90 degrees inside the group, so the group's own z axis stays the axle
// and ArcTruckDrive can roll the whole wheel by turning the group round z.
void Wheel(TruckBody& body, Vector3 at) {
    eng::GameObject* axle = props::Group("Wheel", body.root->transform(), {at});
    eng::Transform* t = axle->transform();
    const float d = kWheelRadius * 2;
    Part(PrimitiveType::Cylinder, "Tyre", Rgb(45, 45, 55), t, {{0, 0, 0}, {d, 0.13f, d}, {90, 0, 0}}, true);
    Part(PrimitiveType::Cylinder, "Hub", Rgb(225, 225, 235), t, {{0, 0, 0}, {d * 0.5f, 0.14f, d * 0.5f}, {90, 0, 0}});
    // A spoke, so that the turning shows.
    Part(PrimitiveType::Box, "Spoke", Rgb(255, 196, 60), t, {{0, 0, 0}, {d * 0.46f, 0.07f, 0.3f}});
    body.wheels.push_back(t);
}

void Cab(eng::Transform* t) {
    Part(PrimitiveType::Box, "Cab", kCab, t, {{1.15f, 1.2f, 0}, {1.1f, 1.0f, 1.6f}}, true);
    Part(PrimitiveType::Box, "Roof", Rgb(255, 250, 240), t, {{1.12f, 1.74f, 0}, {1.0f, 0.08f, 1.5f}});
    Part(PrimitiveType::Box, "Hood", kCabDark, t, {{1.82f, 0.86f, 0}, {0.3f, 0.36f, 1.5f}});
    Part(PrimitiveType::Box, "Windshield", kGlass, t, {{1.71f, 1.38f, 0}, {0.04f, 0.42f, 1.3f}});
    // The cab is 1.6 deep with its sides at 0.8, so parts centred at 0.81 stand just proud of
    // them.
    for (float z : {-0.81f, 0.81f}) {
        Part(PrimitiveType::Box, "Window", kGlass, t, {{1.3f, 1.42f, z}, {0.55f, 0.36f, 0.04f}});
        Part(PrimitiveType::Cylinder, "Coin", Rgb(255, 206, 60), t, {{0.95f, 1.05f, z}, {0.32f, 0.03f, 0.32f}, {90, 0, 0}});
        Part(PrimitiveType::Box, "Light", Rgb(255, 240, 150), t, {{1.98f, 0.9f, z * 0.7f}, {0.04f, 0.16f, 0.26f}});
    }
    Part(PrimitiveType::Box, "Bumper", Rgb(205, 205, 215), t, {{2.0f, 0.62f, 0}, {0.1f, 0.16f, 1.62f}});
}

void Bed(TruckBody& body, eng::Transform* t) {
    Part(PrimitiveType::Box, "BedFloor", kWood, t, {{-0.58f, 0.78f, 0}, {2.3f, 0.12f, 1.6f}}, true);
    for (float z : {-0.76f, 0.76f})
        Part(PrimitiveType::Box, "BedSide", kWoodDark, t, {{-0.58f, 1.02f, z}, {2.3f, 0.38f, 0.08f}});
    Part(PrimitiveType::Box, "Tailgate", kWoodDark, t, {{-1.7f, 1.0f, 0}, {0.08f, 0.34f, 1.6f}});
    Part(PrimitiveType::Box, "Headboard", kWoodDark, t, {{0.55f, 1.1f, 0}, {0.08f, 0.55f, 1.6f}});
    body.cardPoint = props::Group("SellCardPoint", t, {{0, 0.9f, 0}})->transform();
    body.monsterPoint = props::Group("SellMonsterPoint", t, {{-1.1f, 0.9f, 0}})->transform();
    for (int i = 0; i < 6; ++i) {
        eng::GameObject* b = props::Group("Bundle", t, {BundlePlace(i)});
        Part(PrimitiveType::Box, "Cards", eng::Color::White(), b->transform(), {{0, 0.16f, 0}, {0.5f, 0.32f, 0.62f}});
        // The band is 0.02 wider and taller than the cards, so it shows outside them. PaintBundle
        // finds it by the name "Band", so the two must change together.
        Part(PrimitiveType::Box, "Band", eng::Color::White(), b->transform(), {{0, 0.16f, 0}, {0.52f, 0.34f, 0.12f}});
        b->SetActive(false);
        body.bundles.push_back(b);
    }
}

}  // namespace

// Two rows of three: i = 4 gives x -0.64 and z 0.36. The height 0.84 is the top of the bed floor,
// 0.78 plus half of 0.12.
Vector3 BundlePlace(int i) {
    return {-1.3f + 0.66f * static_cast<float>(i % 3), 0.84f, i < 3 ? -0.36f : 0.36f};
}

// Any level other than 1 and 2 gets the pink cards. The search has to take in inactive objects,
// because ShowBundle paints a bundle before activating it.
void PaintBundle(eng::GameObject* bundle, int propLv) {
    const eng::Color cards = propLv == 1 ? Rgb(248, 246, 240) : propLv == 2 ? Rgb(80, 150, 255) : Rgb(255, 115, 180);
    const eng::Color band = propLv == 3 ? Rgb(255, 214, 70) : Rgb(255, 170, 60);
    for (auto* r : bundle->GetComponentsInChildren<eng::MeshRenderer>(true))
        r->material()->SetColor(r->gameObject()->name() == "Band" ? band : cards);
}

TruckBody BuildTruckBody(eng::Transform* parent, Vector3 at) {
    TruckBody body;
    body.root = props::Group("Truck", parent, {at});
    eng::Transform* t = body.root->transform();
    Part(PrimitiveType::Box, "Chassis", kSteel, t, {{0, 0.56f, 0}, {3.5f, 0.24f, 1.5f}}, true);
    Cab(t);
    Bed(body, t);
    // Wheel centres sit one radius up, so the tyres touch the root's y of 0.
    for (float x : {-1.05f, 1.15f})
        for (float z : {-0.74f, 0.74f}) Wheel(body, {x, kWheelRadius, z});
    Part(PrimitiveType::Cylinder, "Pipe", Rgb(150, 150, 160), t, {{-1.82f, 0.5f, 0.5f}, {0.1f, 0.12f, 0.1f}, {0, 0, 90}});
    auto* fx = props::Group("Exhaust", t, {{-1.95f, 0.5f, 0.5f}})->AddComponent<eng::ParticleEffect>();
    fx->kind = eng::ParticleKind::Trail;
    fx->playOnAwake = false;
    fx->startColor = {0.85f, 0.85f, 0.9f, 0.7f};
    fx->endColor = {1, 1, 1, 0};
    fx->gravity = -0.6f;
    fx->lifetime = 0.7f;
    body.exhaust = fx;
    // The truck is solid: the avatar walks round it, never through it.
    auto* box = body.root->AddComponent<eng::BoxCollider>();
    // In the root's frame the box spans x -1.75 to 2.05, from the tailgate to the bumper, and y 0
    // to 1.8.
    box->center = {0.15f, 0.9f, 0};
    box->size = {3.8f, 1.8f, 1.7f};
    return body;
}

}  // namespace cr::arc
