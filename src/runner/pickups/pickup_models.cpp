/*
 * Builds the look of each road item from coloured primitives under a transform the caller owns,
 * keeping no state between calls. Parts that must move as one hang from a group, while parts that
 * stand still hang straight from the root. Callers depend on some of this layout: on the bar being
 * the first child, on the name "Pivot", and on the strike area that the hammer hands back with its
 * trigger volume already on it.
 */
#include "runner/pickups/pickup_models.h"

#include "platform/physics/physics.h"
#include "services/props/prop_kit.h"

namespace cr::pickup_models {

using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

namespace {
const eng::Color kGold = Rgb(255, 200, 40), kGoldDark = Rgb(220, 150, 20), kSteel = Rgb(170, 178, 190);
const eng::Color kRed = Rgb(235, 64, 64), kWhite = Rgb(250, 250, 250), kWood = Rgb(130, 86, 52);
}  // namespace

// The discs are turned 90 degrees about X so that their flat faces look along the road. Each
// smaller layer is also deeper than the one around it, so it shows on both sides: half-depths are
// 0.06 for the face, 0.075 for the inlay and 0.085 for the mark.
void Coin(eng::Transform* parent, bool big) {
    auto* body = props::Group("Coin", parent, {{0, 0.9f, 0}});
    Part(PrimitiveType::Cylinder, "Face", big ? Rgb(255, 214, 60) : kGold, body->transform(),
         {{0, 0, 0}, {0.8f, 0.06f, 0.8f}, {90, 0, 0}}, true);
    Part(PrimitiveType::Cylinder, "Inlay", kGoldDark, body->transform(),
         {{0, 0, 0}, {0.55f, 0.075f, 0.55f}, {90, 0, 0}});
    Part(PrimitiveType::Box, "Mark", Rgb(255, 240, 150), body->transform(),
         {{0, 0, 0}, {0.12f, 0.34f, 0.17f}});
    if (big)  // a second coin behind tells the big one apart at a glance
        Part(PrimitiveType::Cylinder, "Back", kGoldDark, body->transform(),
             {{0.12f, 0.1f, -0.14f}, {0.8f, 0.06f, 0.8f}, {90, 0, 0}});
}

// The parts are laid out along X and the group's 90 degree turn stands them upright: the bow at x
// 0.45 ends up at height 1.55, above the bits.
void Key(eng::Transform* parent) {
    auto* body = props::Group("KeyBody", parent, {{0, 1.1f, 0}, {1, 1, 1}, {0, 0, 90}});
    Part(PrimitiveType::Cylinder, "Bow", kGold, body->transform(),
         {{0.45f, 0, 0}, {0.5f, 0.08f, 0.5f}, {90, 0, 0}}, true);
    Part(PrimitiveType::Sphere, "Gem", Rgb(80, 180, 255), body->transform(),
         {{0.45f, 0, 0}, {0.22f, 0.22f, 0.22f}});
    Part(PrimitiveType::Box, "Shaft", kGold, body->transform(), {{-0.2f, 0, 0}, {0.9f, 0.12f, 0.1f}});
    Part(PrimitiveType::Box, "Bit1", kGold, body->transform(), {{-0.55f, -0.12f, 0}, {0.1f, 0.22f, 0.1f}});
    Part(PrimitiveType::Box, "Bit2", kGold, body->transform(), {{-0.35f, -0.1f, 0}, {0.1f, 0.18f, 0.1f}});
}

void SpinBar(eng::Transform* root) {
    // The first child spins: it is made first.
    auto* bar = props::Group("Bar", root, {{0, 1.1f, 0}});
    // Each half is 1.4 long and centred 0.7 from the hub, so the two meet in the middle and span
    // -1.4 to 1.4.
    Part(PrimitiveType::Box, "Red", kRed, bar->transform(), {{-0.7f, 0, 0}, {1.4f, 0.3f, 0.3f}});
    Part(PrimitiveType::Box, "White", kWhite, bar->transform(), {{0.7f, 0, 0}, {1.4f, 0.3f, 0.3f}});
    Part(PrimitiveType::Sphere, "Hub", kSteel, bar->transform(), {{0, 0, 0}, {0.45f, 0.45f, 0.45f}});
    // The post and foot hang from the root, not the bar, so they stay still while it turns.
    Part(PrimitiveType::Cylinder, "Post", Rgb(70, 74, 90), root, {{0, 0.55f, 0.2f}, {0.22f, 0.55f, 0.22f}},
         true);
    Part(PrimitiveType::Cylinder, "Foot", Rgb(250, 196, 40), root, {{0, 0.05f, 0.2f}, {0.8f, 0.05f, 0.8f}});
}

void Turnstile(eng::Transform* root) {
    // The hub is the origin, so the pole goes downwards: centred at -0.67 with a half-height of
    // 0.67, it ends at -1.34. The object has to be raised by that much to stand on the ground.
    Part(PrimitiveType::Cylinder, "Pole", Rgb(70, 74, 90), root, {{0, -0.67f, 0}, {0.25f, 0.67f, 0.25f}},
         true);
    Part(PrimitiveType::Sphere, "HubBall", kRed, root, {{0, 0, 0}, {0.55f, 0.55f, 0.55f}});
    for (int side : {-1, 1}) {
        Part(PrimitiveType::Box, side > 0 ? "ArmR" : "ArmL", kSteel, root,
             {{side * 0.75f, 0, 0}, {1.5f, 0.2f, 0.2f}});
        Part(PrimitiveType::Sphere, side > 0 ? "SpikeR" : "SpikeL", Rgb(120, 40, 160), root,
             {{side * 1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}});
    }
}

eng::GameObject* Hammer(eng::Transform* root) {
    Part(PrimitiveType::Box, "Frame", kWood, root, {{2.95f, 1.1f, 0}, {0.35f, 2.2f, 0.35f}}, true);
    // The group's origin is the hinge, and -80 degrees is the raised pose. Turned to 0, the head
    // 2.0 along the handle comes down at x 2.95 - 2.0 = 0.95, which is where the strike area lies;
    // move one and the other must follow.
    auto* pivot = props::Group("Pivot", root, {{2.95f, 0.9f, 0}, {1, 1, 1}, {0, 0, -80}});
    Part(PrimitiveType::Box, "Handle", kWood, pivot->transform(), {{-1.1f, 0, 0}, {2.2f, 0.18f, 0.18f}});
    Part(PrimitiveType::Cylinder, "Head", kRed, pivot->transform(), {{-2.0f, 0, 0}, {0.8f, 0.85f, 0.8f}});
    Part(PrimitiveType::Cylinder, "Band", kSteel, pivot->transform(), {{-2.0f, 0, 0}, {0.84f, 0.12f, 0.84f}});
    auto* strike = props::Group("StrikeArea", root, {{0.95f, 0, 0}});
    Part(PrimitiveType::Cylinder, "Mark", Rgb(255, 220, 60), strike->transform(),
         {{0, 0.02f, 0}, {1.8f, 0.01f, 1.8f}});
    // The hammer hears this volume through its ColliderEvent, so it takes no touch forwarder of its own.
    auto* box = strike->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    // Half the height of 1.6, so the volume starts at the ground.
    box->center = {0, 0.8f, 0};
    box->size = {2.0f, 1.6f, 1.2f};
    return strike;
}

}  // namespace cr::pickup_models
