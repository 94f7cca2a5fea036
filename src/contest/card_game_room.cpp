// The contest room: a warm living room with a wooden floor and a rug, a wall with a window, shelves and a
// poster, a plant, a hanging lamp, and the card table with its green felt and two stools.
#include "contest/card_game_scene.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"

namespace cr::contest {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector3;
using P = eng::PrimitiveType;

// Position, size and angles are local to the parent, so a part of the table moves along with the
// table.
GameObject* Box(const char* name, eng::Transform* parent, Color c, Vector3 at, Vector3 size,
                Vector3 euler = {}) {
    GameObject* g = eng::CreatePrimitive(P::Box, name, c, parent);
    g->transform()->SetLocalPosition(at);
    g->transform()->SetLocalScale(size);
    g->transform()->SetLocalEulerAngles(euler);
    return g;
}

// Like Box but for a chosen primitive and without a rotation.
GameObject* Shape(P type, const char* name, eng::Transform* parent, Color c, Vector3 at, Vector3 size) {
    GameObject* g = eng::CreatePrimitive(type, name, c, parent);
    g->transform()->SetLocalPosition(at);
    g->transform()->SetLocalScale(size);
    return g;
}

// Shows the plain material colour without shading. The object must carry a MeshRenderer, as the
// primitives passed here do.
void Unlit(GameObject* g) {
    g->GetComponent<eng::MeshRenderer>()->material()->lit = false;
}

void BuildFloorAndWalls(eng::Transform* room) {
    const Color plank{0.78f, 0.56f, 0.36f}, plankDark{0.7f, 0.49f, 0.3f};
    // Planks sit 1.2 apart and are 1.18 wide, which leaves a 0.02 seam; their centres run from x
    // -6.6 to 6.6. The centre at -0.05 with a thickness of 0.1 puts the walking surface at y 0.
    for (int i = 0; i < 12; ++i)
        Box("Plank", room, i % 2 ? plank : plankDark, {-6.6f + 1.2f * i, -0.05f, 1}, {1.18f, 0.1f, 14});
    Shape(P::Cylinder, "Rug", room, {0.72f, 0.22f, 0.24f}, {0, 0.01f, 0.1f}, {5.4f, 0.01f, 4.6f});
    // Each smaller disc lies 0.005 above the one before it, so it shows on top and their surfaces
    // don't flicker against each other.
    Shape(P::Cylinder, "RugBand", room, {0.96f, 0.78f, 0.4f}, {0, 0.015f, 0.1f}, {4.7f, 0.01f, 3.9f});
    Shape(P::Cylinder, "RugInner", room, {0.62f, 0.18f, 0.22f}, {0, 0.02f, 0.1f}, {4.4f, 0.01f, 3.6f});
    Box("BackWall", room, {0.55f, 0.78f, 0.76f}, {0, 2.5f, 4.2f}, {14, 5, 0.2f});
    Box("Skirting", room, {0.96f, 0.94f, 0.9f}, {0, 0.12f, 4.08f}, {14, 0.24f, 0.06f});
    Box("Rail", room, {0.96f, 0.94f, 0.9f}, {0, 1.3f, 4.08f}, {14, 0.08f, 0.06f});
    // The panel spans y 0.1 to 1.3, so the skirting (up to 0.24) and the rail (1.26 to 1.34) hide
    // its edges. Its front at z 4.08 stands just proud of the wall's at 4.1, and behind theirs at
    // 4.05.
    Box("WallLow", room, {0.42f, 0.64f, 0.62f}, {0, 0.7f, 4.1f}, {14, 1.2f, 0.04f});
}

// The camera looks towards +z, so a smaller z is nearer to it. The layers step forward in that
// order: pane 4.08, clouds 4.05, frame 4.02, sill 4.0, curtains 3.98. Keep the order when moving a
// piece, or it vanishes behind its neighbour.
void BuildWindow(eng::Transform* room) {
    const Color frame{0.98f, 0.97f, 0.94f};
    GameObject* sky = Box("Window", room, {0.62f, 0.84f, 1}, {-1.7f, 2.55f, 4.08f}, {1.9f, 1.4f, 0.04f});
    Unlit(sky);
    Shape(P::Sphere, "Cloud", room, Color::White(), {-2.1f, 2.75f, 4.05f}, {0.6f, 0.28f, 0.02f});
    Shape(P::Sphere, "Cloud2", room, Color::White(), {-1.3f, 2.45f, 4.05f}, {0.45f, 0.2f, 0.02f});
    Box("FrameTop", room, frame, {-1.7f, 3.28f, 4.02f}, {2.1f, 0.1f, 0.08f});
    Box("FrameBottom", room, frame, {-1.7f, 1.82f, 4.0f}, {2.2f, 0.12f, 0.16f});
    // The side bars are centred 1.0 from the pane's middle at x -1.7; with half their width of
    // 0.05 they meet the pane's edge at 0.95.
    Box("FrameL", room, frame, {-2.7f, 2.55f, 4.02f}, {0.1f, 1.5f, 0.08f});
    Box("FrameR", room, frame, {-0.7f, 2.55f, 4.02f}, {0.1f, 1.5f, 0.08f});
    Box("FrameMid", room, frame, {-1.7f, 2.55f, 4.02f}, {0.06f, 1.4f, 0.06f});
    Box("CurtainL", room, {0.95f, 0.6f, 0.45f}, {-2.9f, 2.5f, 3.98f}, {0.35f, 1.8f, 0.06f});
    Box("CurtainR", room, {0.95f, 0.6f, 0.45f}, {-0.5f, 2.5f, 3.98f}, {0.35f, 1.8f, 0.06f});
}

void BuildShelf(eng::Transform* room) {
    const Color wood{0.55f, 0.36f, 0.22f};
    Box("Shelf", room, wood, {1.9f, 2.3f, 3.95f}, {1.8f, 0.08f, 0.4f});
    Box("Shelf2", room, wood, {1.9f, 1.65f, 3.95f}, {1.8f, 0.08f, 0.4f});
    const Color books[] = {
        {0.9f, 0.3f, 0.3f}, {0.3f, 0.55f, 0.9f}, {0.98f, 0.8f, 0.3f}, {0.4f, 0.75f, 0.45f}};
    // Heights cycle through 0.36, 0.40 and 0.44 around one centre at 2.52. The shortest stand
    // exactly on the board's top at 2.34; the others sink 0.02 or 0.04 into the 0.08 board, where
    // it isn't seen. The four colours repeat from the fifth book on.
    for (int i = 0; i < 6; ++i)
        Box("Book", room, books[i % 4], {1.2f + 0.16f * i, 2.52f, 3.95f},
            {0.12f, 0.36f + 0.04f * (i % 3), 0.28f});
    Shape(P::Sphere, "Globe", room, {0.35f, 0.62f, 0.95f}, {2.4f, 2.52f, 3.95f}, Vector3(0.32f));
    // The trophy and the deck rest on the lower board, whose top is at 1.69: each centre is that
    // plus half the height, 0.16 and 0.05.
    Box("Trophy", room, {1, 0.8f, 0.25f}, {1.5f, 1.85f, 3.95f}, {0.18f, 0.32f, 0.18f});
    Box("Deck", room, {0.85f, 0.25f, 0.3f}, {2.1f, 1.74f, 3.95f}, {0.3f, 0.1f, 0.22f});
    // A poster of the game's cards on the wall.
    Box("Poster", room, {0.99f, 0.93f, 0.78f}, {0.35f, 2.7f, 4.08f}, {0.8f, 1.05f, 0.03f});
    GameObject* text = GameObject::Create("PosterText", room);
    // The poster's front is at z 4.065, so the text floats 0.015 before it and isn't swallowed by
    // the paper.
    text->transform()->SetLocalPosition({0.35f, 2.7f, 4.05f});
    text->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* t = text->AddComponent<eng::TextMesh>();
    t->text = "拍\n卡";
    t->characterSize = 0.32f;
    // Without billboarding the text keeps the half turn set above and stays flat on the poster.
    t->billboard = false;
    t->color = {0.85f, 0.25f, 0.25f};
}

void BuildDecor(eng::Transform* room) {
    // For the cylinders that stand on the floor, the centre height equals the vertical scale (0.3
    // and 0.3 here). Change the two together, or the piece floats or sinks.
    Shape(P::Cylinder, "Pot", room, {0.85f, 0.45f, 0.3f}, {3.0f, 0.3f, 2.9f}, {0.55f, 0.3f, 0.55f});
    Shape(P::Sphere, "Leaves", room, {0.3f, 0.68f, 0.35f}, {3.0f, 1.05f, 2.9f}, {0.95f, 1.05f, 0.95f});
    Shape(P::Sphere, "Leaves2", room, {0.36f, 0.76f, 0.4f}, {2.75f, 1.45f, 2.8f}, {0.6f, 0.7f, 0.6f});
    Shape(P::Cylinder, "Pot2", room, {0.95f, 0.9f, 0.82f}, {-3.1f, 0.25f, 2.6f}, {0.45f, 0.25f, 0.45f});
    Shape(P::Sphere, "Cactus", room, {0.4f, 0.7f, 0.4f}, {-3.1f, 0.8f, 2.6f}, {0.35f, 0.9f, 0.35f});
    // A floor lamp in the corner.
    Shape(P::Cylinder, "LampFoot", room, {0.3f, 0.28f, 0.3f}, {-3.0f, 0.03f, 0.6f}, {0.5f, 0.03f, 0.5f});
    Shape(P::Cylinder, "LampPole", room, {0.3f, 0.28f, 0.3f}, {-3.0f, 1.0f, 0.6f}, {0.05f, 1.0f, 0.05f});
    GameObject* shade =
        Shape(P::Cylinder, "LampShade", room, {1, 0.86f, 0.5f}, {-3.0f, 2.05f, 0.6f}, {0.7f, 0.22f, 0.7f});
    // The flat bright colour makes the shade look lit; no light source is created for it.
    Unlit(shade);
}

eng::Transform* BuildTable(eng::Transform* room) {
    const Color wood{0.6f, 0.38f, 0.22f}, woodDark{0.48f, 0.3f, 0.17f};
    eng::Transform* table = GameObject::Create("Table", room)->transform();
    // The heights hang from kFeltTop: the wood ends at 0.69, the felt fills 0.69 to 0.70, and the
    // line reaches 0.702, still under the cards' rest height of 0.712.
    Box("TableTop", table, wood, {0, kFeltTop - 0.07f, 0}, {3.1f, 0.12f, 2.5f});
    Box("TableEdge", table, woodDark, {0, kFeltTop - 0.15f, 0}, {3.0f, 0.06f, 2.4f});
    Box("Felt", table, {0.18f, 0.55f, 0.36f}, {0, kFeltTop - 0.005f, 0}, {2.8f, 0.01f, 2.2f});
    Box("FeltLine", table, {0.92f, 0.86f, 0.6f}, {0, kFeltTop, 0}, {2.6f, 0.004f, 0.03f});
    // The two signs give the four corners, x ±1.35 and z ±1.05, inside the top's half sizes of
    // 1.55 and 1.25.
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2)
            Shape(P::Cylinder, "Leg", table, woodDark, {1.35f * sx, 0.3f, 1.05f * sz}, {0.14f, 0.3f, 0.14f});
    for (int side = -1; side <= 1; side += 2) {
        // The stools are not symmetric because the seats aren't: the player sits at z -2.25 and
        // the opponent at 1.6.
        const float z = side < 0 ? -2.3f : 1.75f;
        // Stools hang from the room, not from the table, so they stay still when a slap shakes the
        // table.
        Shape(P::Cylinder, "Stool", room, {0.9f, 0.35f, 0.3f}, {0, 0.42f, z}, {0.8f, 0.05f, 0.8f});
        Shape(P::Cylinder, "StoolLeg", room, woodDark, {0, 0.2f, z}, {0.12f, 0.2f, 0.12f});
    }
    return table;
}

}  // namespace

eng::Transform* BuildRoom() {
    GameObject* room = GameObject::Create("Room");
    BuildFloorAndWalls(room->transform());
    BuildWindow(room->transform());
    BuildShelf(room->transform());
    BuildDecor(room->transform());
    return BuildTable(room->transform());
}

}  // namespace cr::contest
