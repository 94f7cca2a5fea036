// The left decoration's garden, made with its table's rows ("Config/Arc/DecorLeftLvAndPrice"): a flower
// bed, a bench, a lamp, a tree, a fountain and a golden trophy, each a piece of its own that fills in as
// it is paid for and sparkles as it is finished.
#include <functional>
#include <map>

#include "arcade/unlock/change_amount.h"
#include "arcade/unlock/unlock_yard.h"
#include "platform/render/particle_effect.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using props::Part;
using props::Rgb;

// Shared by several pieces; the colours used in a single piece stay inside its builder.
const eng::Color kWood = Rgb(180, 120, 70), kStone = Rgb(200, 205, 215), kGold = Rgb(255, 200, 60);

// ChangeAmountLook fills parts by the height of their centres, so here the bed at 0.12 comes
// first, then the soil at 0.22, the stems at 0.32 and the blooms at 0.44. Changing a height in any
// of these builders can change the order in which the piece fills.
void Flowerbed(Transform* t) {
    Part(PrimitiveType::Box, "Bed", kWood, t, {{0, 0.12f, 0}, {0.55f, 0.2f, 0.8f}}, true);
    Part(PrimitiveType::Box, "Soil", Rgb(120, 80, 50), t, {{0, 0.22f, 0}, {0.45f, 0.02f, 0.7f}});
    const eng::Color blooms[] = {Rgb(255, 90, 110), Rgb(255, 220, 70), Rgb(255, 140, 210), Rgb(250, 250, 255), Rgb(170, 120, 255)};
    // The count must match the list of bloom colours. The flowers run from z -0.28 to 0.28 and
    // alternate between x -0.08 and 0.08, which makes a zigzag.
    for (int i = 0; i < 5; ++i) {
        const float z = -0.28f + 0.14f * i, x = i % 2 ? 0.08f : -0.08f;
        Part(PrimitiveType::Cylinder, "Stem", Rgb(80, 170, 70), t, {{x, 0.32f, z}, {0.03f, 0.1f, 0.03f}});
        Part(PrimitiveType::Sphere, "Bloom", blooms[i], t, {{x, 0.44f, z}, Vector3(0.13f)});
    }
}

void Bench(Transform* t) {
    // Its back to the fence, facing the yard.
    Part(PrimitiveType::Box, "Seat", kWood, t, {{0, 0.3f, 0}, {0.32f, 0.06f, 0.78f}}, true);
    Part(PrimitiveType::Box, "Back", kWood, t, {{-0.15f, 0.5f, 0}, {0.05f, 0.22f, 0.78f}});
    // The legs are made last but fill first, because their centres at 0.14 lie below the seat at
    // 0.3 and the back at 0.5.
    for (float x : {-0.12f, 0.12f})
        for (float z : {-0.32f, 0.32f}) Part(PrimitiveType::Box, "Leg", Rgb(70, 70, 80), t, {{x, 0.14f, z}, {0.05f, 0.28f, 0.05f}});
}

// Four parts at rising heights, so with half the price paid the foot and the post are solid while
// the light and the cap are still pale.
void Lamp(Transform* t) {
    Part(PrimitiveType::Cylinder, "Foot", Rgb(50, 90, 70), t, {{0, 0.05f, 0}, {0.26f, 0.05f, 0.26f}}, true);
    Part(PrimitiveType::Cylinder, "Post", Rgb(50, 90, 70), t, {{0, 0.7f, 0}, {0.07f, 0.65f, 0.07f}});
    Part(PrimitiveType::Box, "Light", Rgb(255, 236, 150), t, {{0, 1.45f, 0}, {0.22f, 0.24f, 0.22f}});
    Part(PrimitiveType::Box, "Cap", Rgb(50, 90, 70), t, {{0, 1.6f, 0}, {0.3f, 0.06f, 0.3f}});
}

// The crowns shrink from 0.72 to 0.4 as they rise and sit slightly off the trunk's axis, giving an
// uneven outline.
void Tree(Transform* t) {
    Part(PrimitiveType::Cylinder, "Trunk", Rgb(140, 95, 60), t, {{0, 0.4f, 0}, {0.16f, 0.4f, 0.16f}}, true);
    Part(PrimitiveType::Sphere, "Crown", Rgb(90, 185, 80), t, {{0, 0.95f, 0}, Vector3(0.72f)});
    Part(PrimitiveType::Sphere, "Crown", Rgb(110, 205, 95), t, {{0.18f, 1.3f, -0.05f}, Vector3(0.55f)});
    Part(PrimitiveType::Sphere, "Crown", Rgb(130, 220, 110), t, {{-0.12f, 1.5f, 0.05f}, Vector3(0.4f)});
}

// Each of the five parts takes a fifth of the price: basin, water, column, bowl, then spout.
void Fountain(Transform* t) {
    Part(PrimitiveType::Cylinder, "Basin", kStone, t, {{0, 0.12f, 0}, {0.72f, 0.12f, 0.72f}}, true);
    Part(PrimitiveType::Cylinder, "Water", Rgb(110, 200, 255), t, {{0, 0.22f, 0}, {0.6f, 0.02f, 0.6f}});
    Part(PrimitiveType::Cylinder, "Column", kStone, t, {{0, 0.45f, 0}, {0.12f, 0.25f, 0.12f}});
    Part(PrimitiveType::Cylinder, "Bowl", kStone, t, {{0, 0.7f, 0}, {0.4f, 0.05f, 0.4f}});
    Part(PrimitiveType::Sphere, "Spout", Rgb(170, 230, 255), t, {{0, 0.85f, 0}, Vector3(0.2f)});
}

void Trophy(Transform* t) {
    Part(PrimitiveType::Box, "Pedestal", kStone, t, {{0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}}, true);
    Part(PrimitiveType::Cylinder, "Stem", kGold, t, {{0, 0.62f, 0}, {0.1f, 0.12f, 0.1f}});
    Part(PrimitiveType::Cylinder, "Cup", kGold, t, {{0, 0.92f, 0}, {0.38f, 0.18f, 0.38f}});
    // The two handles share the height 0.95, just above the cup's centre at 0.92, so they fill
    // after the cup and before the star.
    for (float x : {-0.22f, 0.22f}) Part(PrimitiveType::Sphere, "Handle", kGold, t, {{x, 0.95f, 0}, Vector3(0.14f)});
    Part(PrimitiveType::Sphere, "Star", Rgb(255, 240, 150), t, {{0, 1.2f, 0}, Vector3(0.16f)});
}

// A builder and its place relative to the decoration's root; the builder itself works around its
// own origin.
struct PieceKind {
    std::function<void(Transform*)> build;
    Vector3 at;
};

}  // namespace

// The names must equal the itemName of the table's rows, because SetUpDecorLeft finds the pieces
// by them. The map iterates in name order, which does no harm: the buying order comes from the
// table and the place from each entry. The places are 0.75 apart along z, from -1.9 to 1.85.
void BuildDecorPieces(eng::Transform* decorRoot) {
    // One after the other along the fence, front to back; the pay-in tile beside them on the plot's
    // yard side.
    const std::map<std::string, PieceKind> kinds = {
        {"DecorLeft_Flowerbed", {Flowerbed, {-0.55f, 0, -1.9f}}}, {"DecorLeft_Bench", {Bench, {-0.55f, 0, -1.15f}}},
        {"DecorLeft_Lamp", {Lamp, {-0.55f, 0, -0.4f}}},           {"DecorLeft_Tree", {Tree, {-0.55f, 0, 0.35f}}},
        {"DecorLeft_Fountain", {Fountain, {-0.55f, 0, 1.1f}}},    {"DecorLeft_Statue", {Trophy, {-0.55f, 0, 1.85f}}}};
    for (const auto& [name, kind] : kinds) {
        // The raise of 0.16 applies to the whole piece, so heights in the builders count from
        // there.
        eng::GameObject* piece = props::Group(name, decorRoot, {kind.at + Vector3(0, 0.16f, 0)});
        kind.build(piece->transform());
        auto* fx = props::Group("Sparkle", piece->transform(), {{0, 0.6f, 0}})->AddComponent<eng::ParticleEffect>();
        // The burst waits for DecorLeftTick, which looks for the effect among the piece's children
        // and plays it when the piece is finished.
        fx->playOnAwake = false;
        fx->kind = eng::ParticleKind::Burst;
        fx->startColor = Rgb(255, 236, 120);
        fx->endColor = {1, 1, 1, 0};
        // The look collects its parts once, in Start, so anything added to the piece after that
        // would not fill in.
        piece->AddComponent<ChangeAmountLook>();
    }
}

}  // namespace cr::arc
