// The pads of the yard, the main pile of collect points on its pallet, and the upgrade corner.
#include "arcade/arcade_idle_manager.h"
#include "arcade/arcade_yard.h"
#include "platform/physics/physics.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

// Linear blend from a (t = 0) to b (t = 1). t is not clamped, and the result is opaque whatever
// the inputs' alpha.
eng::Color Mix(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A signboard on two legs at the back of a plot, its title floating above it.
void Board(eng::Transform* t, const std::string& title, eng::Color color, float z) {
    for (float x : {-0.7f, 0.7f})
        Part(PrimitiveType::Cylinder, "Leg", Rgb(150, 104, 66), t, {{x, 0.45f, z}, {0.1f, 0.45f, 0.1f}});
    Part(PrimitiveType::Box, "Board", color, t, {{0, 1.05f, z}, {1.9f, 0.6f, 0.12f}}, true);
    // The board is read from the -z side: the face's front lies at z - 0.09 and the title at z -
    // 0.2, clear of it.
    Part(PrimitiveType::Box, "Face", Mix(color, eng::Color::White(), 0.75f), t, {{0, 1.05f, z - 0.07f}, {1.7f, 0.44f, 0.04f}});
    Sign(t, title, {0, 1.06f, z - 0.2f}, 0.34f, eng::Color::White());
}

}  // namespace

// Adds a trigger box, which reports contact without blocking the avatar, and the event component
// on the same object. The centre is local to g; the caller wires the returned component.
ColliderEvent* Zone(eng::GameObject* g, Vector3 centre, Vector3 size) {
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->center = centre;
    box->size = size;
    return g->AddComponent<ColliderEvent>();
}

// Builds just the looks, with the origin at ground level in the plot's middle; a caller that needs
// a trigger adds it with Zone, as BuildUpgradeCorner does. The size's y is the depth along z.
eng::GameObject* BuildPad(eng::Transform* parent, const YardSpot& s) {
    eng::GameObject* pad = props::Group(s.name, parent, {s.pos});
    eng::Transform* t = pad->transform();
    const float hx = s.size.x * 0.5f, hz = s.size.y * 0.5f;
    // A low stone platform in the spot's colours, a lighter inlay on top, a rim and four posts.
    Part(PrimitiveType::Box, "Plot", Mix(s.color, Rgb(120, 110, 100), 0.35f), t, {{0, 0.07f, 0}, {s.size.x, 0.14f, s.size.y}}, true);
    // Plot, top and inner inlay end at 0.14, 0.155 and 0.165, so each smaller layer shows above
    // the one below.
    Part(PrimitiveType::Box, "Top", Mix(s.color, eng::Color::White(), 0.62f), t, {{0, 0.145f, 0}, {s.size.x - 0.3f, 0.02f, s.size.y - 0.3f}});
    Part(PrimitiveType::Box, "Inner", Mix(s.color, eng::Color::White(), 0.8f), t,
         {{0, 0.155f, 0}, {s.size.x - 1.0f, 0.02f, s.size.y - 1.0f}});
    // One pair of signs serves twice: sz picks the front or back edge and then, as an x sign, the
    // left or right one. With sx it reaches the four corners.
    for (float sz : {-1.f, 1.f}) {
        Part(PrimitiveType::Box, "Edge", s.color, t, {{0, 0.18f, sz * hz}, {s.size.x + 0.12f, 0.1f, 0.12f}});
        Part(PrimitiveType::Box, "Edge", s.color, t, {{sz * hx, 0.18f, 0}, {0.12f, 0.1f, s.size.y}});
        for (float sx : {-1.f, 1.f}) {
            Part(PrimitiveType::Cylinder, "Post", s.color, t, {{sx * hx, 0.3f, sz * hz}, {0.26f, 0.3f, 0.26f}}, true);
            Part(PrimitiveType::Sphere, "Knob", eng::Color::White(), t, {{sx * hx, 0.64f, sz * hz}, eng::Vector3(0.2f)});
        }
    }
    // Just behind the +z edge: a plot 2.4 deep gets its board at z = 1.2 + 0.25 = 1.45.
    Board(t, s.title, s.color, hz + 0.25f);
    return pad;
}

void BuildPile(ArcadeIdleManager* manager, eng::Transform* parent, const YardLayout& l) {
    eng::GameObject* pile = props::Group("MainPile", parent, {l.pile});
    eng::Transform* t = pile->transform();
    Part(PrimitiveType::Cylinder, "Mat", Rgb(120, 214, 240), t, {{0, 0.02f, 0}, {2.6f, 0.03f, 2.6f}});
    Part(PrimitiveType::Cylinder, "MatInner", Rgb(200, 240, 250), t, {{0, 0.03f, 0}, {2.1f, 0.03f, 2.1f}});
    Part(PrimitiveType::Box, "Pallet", Rgb(196, 146, 92), t, {{0, 0.08f, 0}, {1.2f, 0.1f, 0.9f}}, true);
    for (float z : {-0.3f, 0.f, 0.3f})
        Part(PrimitiveType::Box, "Slat", Rgb(170, 120, 72), t, {{0, 0.14f, z}, {1.2f, 0.03f, 0.16f}});
    Sign(t, "原料", {0, 1.3f, 1.2f}, 0.36f, Rgb(255, 236, 120));
    // The origin of the 3 x 2 layers, so that the pile stands in the pallet's middle.
    eng::GameObject* origin = props::Group("CollectPoints", t, {{-0.25f, 0.155f, -0.125f}});
    // The zone's centre cancels the origin's x and z offset, so the trigger is centred on the
    // pallet although the origin is not. Move one and the other must follow. The origin's height,
    // 0.155, is the top of the slats (0.14 + 0.015).
    manager->sellItemCollectPointCard = Zone(origin, {0.25f, 0.6f, 0.125f}, {2.4f, 1.2f, 2.4f});
}

void BuildUpgradeCorner(ArcadeIdleManager* manager, eng::Transform* parent, const YardLayout& l) {
    YardSpot spot{"UpgradeCorner", "角色升级", l.upgrade, {2.6f, 2.4f}, Rgb(90, 200, 110)};
    eng::GameObject* pad = BuildPad(parent, spot);
    Part(PrimitiveType::Box, "Arrow", Rgb(90, 200, 110), pad->transform(), {{0, 0.1f, -0.15f}, {0.35f, 0.06f, 0.8f}});
    Part(PrimitiveType::Box, "ArrowHead", Rgb(90, 200, 110), pad->transform(),
         {{0, 0.1f, 0.35f}, {0.6f, 0.06f, 0.6f}, {0, 45, 0}});
    // Covers the whole plot from its base to 1.6 above, since the box is centred at half its
    // height.
    manager->upgradeArea = Zone(pad, {0, 0.8f, 0}, {spot.size.x, 1.6f, spot.size.y});
}

}  // namespace cr::arc
