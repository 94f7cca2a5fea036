#include "arcade/truck/arc_truck_stop.h"

#include "arcade/arcade_yard.h"
#include "arcade/truck/arc_truck_drive.h"
#include "arcade/truck/arc_truck_model.h"
#include "arcade/truck/arc_truck_sell_holder.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

constexpr float kDeck = 0.16f;  // the pad's top: the truck stands on it and the road meets it
constexpr float kParkX = 0.9f, kLaneZ = 0.75f;  // the truck's place on the pad, side on to the camera

// Asphalt from the pad's edge out through the gate, with a dashed middle line.
void Road(eng::Transform* t, float fromX, float length) {
    const float mid = fromX + length * 0.5f;
    Part(PrimitiveType::Box, "Road", Rgb(96, 98, 112), t, {{mid, kDeck * 0.5f, kLaneZ}, {length, kDeck, 2.3f}});
    for (float x = fromX + 0.6f; x < fromX + length; x += 1.3f)
        Part(PrimitiveType::Box, "Dash", Rgb(250, 250, 240), t, {{x, kDeck + 0.005f, kLaneZ}, {0.6f, 0.01f, 0.12f}});
}

// A post beside the gate and its striped arm across the road; the arm pivots at the post's top.
eng::Transform* Barrier(eng::Transform* t, float x) {
    const float z = kLaneZ + 1.45f;
    Part(PrimitiveType::Box, "BarrierPost", Rgb(240, 240, 245), t, {{x, 0.5f, z}, {0.22f, 1.0f, 0.22f}}, true);
    eng::GameObject* arm = props::Group("BarrierArm", t, {{x, 0.92f, z}});
    for (int i = 0; i < 5; ++i)
        Part(PrimitiveType::Box, "Stripe", i % 2 ? Rgb(250, 250, 250) : Rgb(235, 70, 60), arm->transform(),
             {{0, 0, -0.28f - 0.52f * static_cast<float>(i)}, {0.1f, 0.1f, 0.52f}});
    return arm->transform();
}

// A flat mat in the zone's colours, its title floating over it.
void Mat(eng::Transform* t, Vector3 at, Vector3 size, eng::Color color, const char* title) {
    Part(PrimitiveType::Box, "Mat", color, t, {{at.x, kDeck + 0.01f, at.z}, {size.x, 0.02f, size.z}});
    Part(PrimitiveType::Box, "MatInner", props::Rgb(255, 250, 235), t,
         {{at.x, kDeck + 0.02f, at.z}, {size.x - 0.24f, 0.02f, size.z - 0.24f}});
    Sign(t, title, {at.x, 0.45f, at.z - size.z * 0.5f - 0.1f}, 0.3f, Rgb(255, 236, 120));
}

}  // namespace

void BuildTruckStop(eng::GameObject* root) {
    const YardLayout layout = LoadYardLayout();
    eng::Transform* t = root->transform();
    auto* holder = root->AddComponent<ArcTruckSellHolder>();

    TruckBody body = BuildTruckBody(t, {kParkX, kDeck, kLaneZ});
    auto* drive = body.root->AddComponent<ArcTruckDrive>();
    drive->parkX = kParkX;
    drive->awayX = kParkX + 22;
    drive->exhaust = body.exhaust;
    for (auto* w : body.wheels) drive->wheels.emplace_back(w);
    for (auto* b : body.bundles) drive->bundles.emplace_back(b);
    // The gate this dock drives out of: the first one, in the pad's frame.
    const Vector3 pad = t->position();
    const float gateX = layout.gates.empty() ? 3.8f : layout.gates.front().at.x - pad.x;
    drive->gateX = gateX;
    drive->barrier = Barrier(t, gateX - 0.15f);
    Road(t, 2.8f, 26);

    // The sell zone in front of the bed; the coin pile beside the tailgate, its origin where the first
    // layer starts (the layers run from 0.4 left of it to 1.2 right of it).
    Mat(t, {0.7f, 0, -0.95f}, {2.1f, 0, 1.3f}, Rgb(255, 196, 40), "卖道具");
    eng::GameObject* sell = props::Group("SellZone", t, {{0.7f, 0, -0.95f}});
    holder->sellCollider = Zone(sell, {0, 0.8f, 0}, {1.8f, 1.6f, 1.1f});
    Mat(t, {-1.7f, 0, -0.1f}, {2.3f, 0, 2.3f}, Rgb(255, 170, 60), "金币");
    eng::GameObject* pile = props::Group("MoneyStackPoint", t, {{-2.1f, kDeck + 0.12f, -0.1f}});
    holder->moneyStackPoint = Zone(pile, {0.4f, 0.6f, 0}, {1.4f, 1.2f, 1.6f});

    holder->truck = body.root->transform();
    holder->drive = drive;
    holder->sellCardPoint = body.cardPoint;
    holder->sellMonsterPoint = body.monsterPoint;
    auto* fx = props::Group("TruckCollectParticle", body.root->transform(), {{-1.7f, 1.3f, 0}})
                   ->AddComponent<eng::ParticleEffect>();
    fx->playOnAwake = false;
    fx->startColor = Rgb(255, 214, 70);
    fx->endColor = {1, 0.85f, 0.3f, 0};
    fx->burstCount = 30;
    holder->truckCollectParticle = fx;
}

}  // namespace cr::arc
