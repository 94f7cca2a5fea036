// The four contest opponents: a look each, with an outfit of its own so they tell apart at a glance.
#include "contest/contest_art.h"

namespace cr::contest {

namespace {

using eng::Color;
using eng::Vector3;
using P = eng::PrimitiveType;

void Li(CharacterModel& m) {
    // A yellow cap worn backwards and a hoodie's drawstrings.
    const Color cap{1, 0.8f, 0.2f};
    Vector3 c = m.headCentre;
    m.Part(m.head, "Cap", m.meshes.dome, cap, c + Vector3(0, 0.1f, 0.01f), {0.9f, 0.8f, 0.9f}, {6, 0, 0});
    m.Part(m.head, "CapPeak", P::Cylinder, cap, c + Vector3(0, 0.13f, -0.42f), {0.5f, 0.02f, 0.32f},
           {8, 0, 0});
    // Both bones are the spine because the strings hang on the chest and should follow the torso,
    // not the head.
    m.Pair(m.spine, m.spine, "String", P::Capsule, Color::White(), {0.07f, 0.3f, 0.21f},
           {0.03f, 0.07f, 0.03f});
}

void Liu(CharacterModel& m) {
    // Black sunglasses and a gold chain.
    const Color lens{0.08f, 0.08f, 0.1f}, gold{1, 0.82f, 0.3f};
    Vector3 c = m.headCentre;
    // The lenses scale their distance with headRadius, so they stay just outside the face if the
    // head size changes; the 1.02 factor keeps them from sinking into it.
    m.Part(m.head, "LensR", P::Box, lens, c + Vector3(0.15f, 0.02f, m.headRadius * 1.02f),
           {0.2f, 0.12f, 0.03f});
    m.Part(m.head, "LensL", P::Box, lens, c + Vector3(-0.15f, 0.02f, m.headRadius * 1.02f),
           {0.2f, 0.12f, 0.03f});
    // The lenses cover x from 0.05 to 0.25 on either side, and the bridge reaches 0.06, so the
    // parts overlap by 0.01 and leave no gap. Its factor of 1.04 puts it slightly in front of
    // them.
    m.Part(m.head, "Bridge", P::Box, lens, c + Vector3(0, 0.04f, m.headRadius * 1.04f),
           {0.12f, 0.025f, 0.02f});
    m.Part(m.spine, "Chain", m.meshes.ring, gold, {0, 0.4f, 0.04f}, {0.42f, 0.2f, 0.36f}, {-30, 0, 0});
}

// The buns take their colour from `m.look`, so the look has to be in the model before this runs.
void Mei(CharacterModel& m) {
    // Two buns, a red bow and a flower on the dress.
    const Color hair = m.look.hair, bow{0.95f, 0.25f, 0.35f};
    Vector3 c = m.headCentre;
    const float r = m.headRadius;
    m.Pair(m.head, m.head, "Bun", P::Sphere, hair, c + Vector3(r * 0.86f, r * 0.72f, -0.06f), Vector3(0.32f));
    m.Part(m.head, "BowR", P::Sphere, bow, c + Vector3(0.1f, r * 1.06f, 0.14f), {0.18f, 0.11f, 0.07f},
           {0, 0, 20});
    // Mirrors BowR: x and the roll both change sign. Change the two together, or the bow turns
    // lopsided.
    m.Part(m.head, "BowL", P::Sphere, bow, c + Vector3(-0.1f, r * 1.06f, 0.14f), {0.18f, 0.11f, 0.07f},
           {0, 0, -20});
    m.Part(m.head, "BowKnot", P::Sphere, bow, c + Vector3(0, r * 1.05f, 0.16f), Vector3(0.08f));
    m.Part(m.spine, "Flower", m.meshes.star, {1, 0.95f, 0.6f}, {0.1f, 0.3f, 0.21f}, Vector3(0.14f));
}

void Zhang(CharacterModel& m) {
    // The champion: a red headband, a moustache and a gold medal.
    const Color band{0.88f, 0.16f, 0.18f}, gold{1, 0.8f, 0.25f};
    Vector3 c = m.headCentre;
    const float r = m.headRadius;
    // The ring's width and depth follow the head radius, so the band keeps its fit on another
    // head; its height scale is fixed.
    m.Part(m.head, "Band", m.meshes.ring, band, c + Vector3(0, r * 0.4f, 0), {r * 2.4f, 0.7f, r * 2.4f});
    // The capsule is longest along its local y, and the 90 degree roll about z lays that length
    // across the face.
    m.Part(m.head, "Moustache", P::Capsule, m.look.hair, c + Vector3(0, -r * 0.38f, r * 0.92f),
           {0.06f, 0.14f, 0.05f}, {0, 0, 90});
    m.Part(m.spine, "Ribbon", P::Box, band, {0, 0.33f, 0.28f}, {0.06f, 0.2f, 0.02f});
    // The quarter turn about x makes the cylinder's flat side face forward. It sits at z 0.3,
    // ahead of the ribbon at 0.28, so the medal covers the ribbon's lower end.
    m.Part(m.spine, "Medal", P::Cylinder, gold, {0, 0.2f, 0.3f}, {0.16f, 0.02f, 0.16f}, {90, 0, 0});
}

// Fills only the fields that differ between opponents and leaves the others at the defaults of
// CharacterLook. `outfit` is a plain function pointer, so an outfit can carry no state of its own
// and reads what it needs from the model.
CharacterLook Look(const char* name, Color shirt, Color pants, Color hair, float bulk,
                   void (*outfit)(CharacterModel&)) {
    CharacterLook l;
    l.name = name;
    l.shirt = shirt;
    l.pants = pants;
    l.hair = hair;
    l.bulk = bulk;
    l.outfit = outfit;
    return l;
}

}  // namespace

CharacterLook OpponentLook(int tier) {
    switch (tier) {
        case 2:
            return Look("小刘", {0.85f, 0.22f, 0.2f}, {0.16f, 0.16f, 0.2f}, {0.1f, 0.08f, 0.08f}, 1.05f, Liu);
        case 3:
            return Look("小美", {1, 0.55f, 0.72f}, {0.95f, 0.45f, 0.62f}, {0.28f, 0.16f, 0.12f}, 0.9f, Mei);
        case 4:
            return Look("小张", {0.45f, 0.3f, 0.75f}, {0.22f, 0.2f, 0.3f}, {0.12f, 0.1f, 0.1f}, 1.3f, Zhang);
        // Tier 1 arrives here, and so does a value outside 1 to 4, so the caller gets a complete
        // look for every int.
        default:
            return Look("小李", {0.3f, 0.72f, 0.42f}, {0.26f, 0.38f, 0.7f}, {0.3f, 0.2f, 0.12f}, 1, Li);
    }
}

}  // namespace cr::contest
