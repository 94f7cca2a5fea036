// Outfits: the astronaut, the wizard, the viking, the robot and the king.
#include <cmath>

#include "platform/render/render.h"
#include "services/characters/character_outfits.h"

namespace cr::outfits {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using P = PrimitiveType;

// The glass works through its alpha: 0.32 is below 1, so Part marks the material transparent and
// the head shows through. The glint at 0.8 is transparent for the same reason.
void Astronaut(CharacterModel& m) {
    const Color suit{0.93f, 0.94f, 0.96f}, orange{1, 0.5f, 0.15f}, grey{0.6f, 0.64f, 0.7f};
    Vector3 c = m.headCentre;
    // A glass bubble helmet on a collar ring, a backpack with an antenna, mission patches.
    auto* glass = m.Part(m.head, "Bubble", P::Sphere, {0.7f, 0.9f, 1, 0.32f}, c + Vector3(0, 0.01f, 0.01f),
                         Vector3(0.98f));
    // Only this part loses its lighting, as each call to Part makes a new material. The lights,
    // orb, eyes and dial of the other outfits are made to glow the same way.
    glass->GetComponent<eng::MeshRenderer>()->sharedMaterial->lit = false;
    m.Part(m.head, "Glint", P::Sphere, {1, 1, 1, 0.8f}, c + Vector3(-0.22f, 0.28f, 0.3f),
           {0.1f, 0.16f, 0.04f}, {0, 0, 30});
    // Just below the head joint at 0.5, and on the spine, so it stays with the body when the head
    // turns.
    m.Part(m.spine, "Collar", m.meshes.ring, grey, {0, 0.48f, 0}, {0.58f, 0.5f, 0.58f});
    m.Part(m.spine, "Pack", P::Box, suit, {0, 0.24f, -0.27f}, {0.46f, 0.5f, 0.2f});
    m.Part(m.spine, "PackTop", P::Box, orange, {0, 0.5f, -0.27f}, {0.46f, 0.06f, 0.2f});
    m.Part(m.spine, "Antenna", P::Cylinder, grey, {0.16f, 0.7f, -0.3f}, {0.025f, 0.2f, 0.025f});
    // Shares x and z with the antenna, so the two must be moved together.
    m.Part(m.spine, "AntennaTip", P::Sphere, orange, {0.16f, 0.91f, -0.3f}, Vector3(0.06f));
    m.Part(m.spine, "Panel", P::Box, grey, {0, 0.22f, 0.22f}, {0.24f, 0.16f, 0.04f});
    for (int i = 0; i < 3; ++i) {
        Color light = i == 0 ? Color{1, 0.3f, 0.3f} : i == 1 ? Color{0.3f, 1, 0.4f} : Color{0.3f, 0.6f, 1};
        auto* led = m.Part(m.spine, "Light", P::Sphere, light,
                           {-0.07f + 0.07f * static_cast<float>(i), 0.22f, 0.245f}, Vector3(0.04f));
        led->GetComponent<eng::MeshRenderer>()->sharedMaterial->lit = false;
    }
    // The turn of 90 faces the disc sideways on the outside of the right arm; Pair gives the left
    // one x -0.07 and -90.
    m.Pair(m.armR, m.armL, "Patch", P::Cylinder, orange, {0.07f, -0.05f, 0}, {0.07f, 0.01f, 0.07f},
           {0, 0, 90});
    // The other belts hang on the spine; this one is on the hips and doesn't lean with the chest.
    m.Part(m.hips, "Belt", m.meshes.ring, orange, {0, 0.06f, 0}, {0.5f, 0.3f, 0.44f});
}

void Wizard(CharacterModel& m) {
    const Color robe{0.48f, 0.26f, 0.78f}, star{1, 0.86f, 0.3f}, beard{0.95f, 0.95f, 0.97f},
        wood{0.5f, 0.32f, 0.18f};
    Vector3 c = m.headCentre;
    // A tall pointed hat with stars, a long white beard, a robe to the ankles and a staff with a glowing orb.
    m.Part(m.head, "HatBrim", P::Cylinder, robe, c + Vector3(0, 0.2f, 0), {1.02f, 0.025f, 1.02f}, {-4, 0, 0});
    // The cone turns about its base, which stays on the brim at 0.2. With a height of 0.95 and a
    // lean of -12 the tip ends about 0.2 further back.
    m.Part(m.head, "Hat", m.meshes.cone, robe, c + Vector3(0, 0.2f, -0.02f), {0.72f, 0.95f, 0.72f},
           {-12, 0, 0});
    // Laid along the front of the hat. The cone's side slopes about 21 degrees and its lean adds
    // 12, which makes 33, close to the star's 30.
    m.Part(m.head, "HatStar", m.meshes.star, star, c + Vector3(0.05f, 0.42f, 0.27f), Vector3(0.14f),
           {-30, 0, 0});
    m.Part(m.head, "HatStar2", m.meshes.star, star, c + Vector3(-0.16f, 0.62f, 0.12f), Vector3(0.09f),
           {-30, -30, 0});
    // At 160 degrees the cone is almost upside down, so its wide base sits under the mouth and the
    // tip hangs down. The 20 degrees short of a full turn carry the tip about 0.17 forward, away
    // from the chest.
    m.Part(m.head, "Beard", m.meshes.cone, beard, c + Vector3(0, -0.12f, 0.27f), {0.46f, 0.5f, 0.3f},
           {160, 0, 0});
    m.Part(m.head, "Moustache", P::Capsule, beard, c + Vector3(0, -0.09f, 0.37f), {0.09f, 0.12f, 0.07f},
           {0, 0, 90});
    // The base is at 0.5 - 0.36 = 0.14 above the root and the tip at 1.04, just under the head
    // joint at 1.06. Hung on the hips, the cone doesn't swing with the legs.
    m.Part(m.hips, "Robe", m.meshes.cone, robe, {0, -0.36f, 0}, {0.7f, 0.9f, 0.62f});
    m.Part(m.spine, "Belt", m.meshes.ring, star, {0, 0.02f, 0}, {0.58f, 0.3f, 0.48f});
    m.Part(m.handR, "Staff", P::Cylinder, wood, {0, 0.14f, 0}, {0.05f, 0.5f, 0.05f});
    // The orb is 0.54 above the staff's centre, so a change to the staff's length or place has to
    // be carried over here.
    auto* orb = m.Part(m.handR, "Orb", P::Sphere, {0.45f, 0.95f, 1}, {0, 0.68f, 0}, Vector3(0.17f));
    orb->GetComponent<eng::MeshRenderer>()->sharedMaterial->lit = false;
}

// The beard, braids and moustache hang on the head and turn with it, while the fur collar stays
// with the spine.
void Viking(CharacterModel& m) {
    const Color iron{0.62f, 0.64f, 0.68f}, horn{0.96f, 0.92f, 0.8f}, beard{0.93f, 0.46f, 0.16f};
    const Color fur{0.55f, 0.4f, 0.28f}, wood{0.5f, 0.32f, 0.18f};
    Vector3 c = m.headCentre;
    // An iron helmet with two horns, a big orange beard with braids, a fur collar and an axe.
    m.Part(m.head, "Helmet", m.meshes.dome, iron, c + Vector3(0, 0.08f, -0.01f), {0.86f, 0.84f, 0.86f});
    // Two hundredths wider than the helmet and 0.08 high, it covers the dome's lower edge.
    m.Part(m.head, "Rim", m.meshes.ring, {0.5f, 0.4f, 0.25f}, c + Vector3(0, 0.09f, -0.01f),
           {0.88f, 0.4f, 0.88f});
    m.Part(m.head, "Nose", P::Box, iron, c + Vector3(0, 0.12f, 0.41f), {0.06f, 0.2f, 0.04f});
    // The base sits on the helmet's surface, which is about 0.37 from the axis at this height. The
    // -50 swings the tip outwards to about x 0.67, y 0.56, and the left horn mirrors it.
    m.Part(m.head, "HornR", m.meshes.cone, horn, c + Vector3(0.36f, 0.3f, 0), {0.16f, 0.4f, 0.16f},
           {0, 0, -50});
    m.Part(m.head, "HornL", m.meshes.cone, horn, c + Vector3(-0.36f, 0.3f, 0), {0.16f, 0.4f, 0.16f},
           {0, 0, 50});
    m.Part(m.head, "Beard", P::Sphere, beard, c + Vector3(0, -0.2f, 0.2f), {0.56f, 0.46f, 0.34f});
    m.Part(m.head, "BraidR", P::Capsule, beard, c + Vector3(0.12f, -0.42f, 0.28f), {0.08f, 0.1f, 0.08f});
    m.Part(m.head, "BraidL", P::Capsule, beard, c + Vector3(-0.12f, -0.42f, 0.28f), {0.08f, 0.1f, 0.08f});
    m.Part(m.head, "Moustache", P::Capsule, beard, c + Vector3(0, -0.06f, 0.37f), {0.1f, 0.16f, 0.08f},
           {0, 0, 90});
    // The large y scale makes a thick collar: 0.2 * 0.9 = 0.18 high, three times a belt scaled by
    // 0.3.
    m.Part(m.spine, "Fur", m.meshes.ring, fur, {0, 0.44f, 0}, {0.68f, 0.9f, 0.6f});
    m.Part(m.spine, "Belt", m.meshes.ring, {0.3f, 0.2f, 0.12f}, {0, 0.02f, 0}, {0.6f, 0.3f, 0.5f});
    m.Part(m.handR, "Handle", P::Cylinder, wood, {0, 0, 0.16f}, {0.05f, 0.24f, 0.05f}, {90, 0, 0});
    // Named like the head joint, but its path runs through the hand, so it differs from the rig's
    // Hips/Spine/Head. It sits near the front end of the handle and 0.1 above it, which puts the
    // blade to one side.
    m.Part(m.handR, "Head", P::Box, iron, {0, 0.1f, 0.36f}, {0.05f, 0.24f, 0.16f});
}

// The face is stacked in thin layers along z, and each must stay in front of the one below: the
// screen at 0.3, then the eyes and smile at 0.335.
void Robot(CharacterModel& m) {
    const Color screen{0.1f, 0.14f, 0.2f}, glow{0.3f, 1, 0.95f}, red{1, 0.25f, 0.3f},
        steel{0.55f, 0.6f, 0.66f};
    Vector3 c = m.headCentre;
    // A square head with a screen face, an antenna with a red bulb, bolts and a chest dial.
    m.Part(m.head, "Screen", P::Box, screen, c + Vector3(0, 0, 0.3f), {0.56f, 0.4f, 0.06f});
    // Right eye first, then left. Both carry the same name, but each has a material of its own and
    // so has to be set unlit separately.
    for (float x : {0.12f, -0.12f}) {
        auto* eye = m.Part(m.head, "Eye", P::Box, glow, c + Vector3(x, 0.04f, 0.335f), {0.1f, 0.12f, 0.02f});
        eye->GetComponent<eng::MeshRenderer>()->sharedMaterial->lit = false;
    }
    auto* smile = m.Part(m.head, "Smile", P::Box, glow, c + Vector3(0, -0.1f, 0.335f), {0.2f, 0.03f, 0.02f});
    smile->GetComponent<eng::MeshRenderer>()->sharedMaterial->lit = false;
    m.Part(m.head, "Antenna", P::Cylinder, steel, c + Vector3(0, 0.42f, 0), {0.03f, 0.1f, 0.03f});
    auto* bulb = m.Part(m.head, "Bulb", P::Sphere, red, c + Vector3(0, 0.55f, 0), Vector3(0.11f));
    bulb->GetComponent<eng::MeshRenderer>()->sharedMaterial->lit = false;
    // The ears sit at 0.39, the head's radius, and are turned on edge so that their flat sides
    // face outwards.
    m.Part(m.head, "EarR", P::Cylinder, steel, c + Vector3(0.39f, 0, 0), {0.14f, 0.04f, 0.14f}, {0, 0, 90});
    m.Part(m.head, "EarL", P::Cylinder, steel, c + Vector3(-0.39f, 0, 0), {0.14f, 0.04f, 0.14f}, {0, 0, 90});
    m.Part(m.spine, "Dial", P::Cylinder, screen, {0, 0.24f, 0.21f}, {0.16f, 0.02f, 0.16f}, {90, 0, 0});
    // Smaller than the dial and 0.015 further forward, so the dark disc shows as a rim around the
    // glow.
    auto* dial =
        m.Part(m.spine, "DialGlow", P::Cylinder, glow, {0, 0.24f, 0.225f}, {0.1f, 0.01f, 0.1f}, {90, 0, 0});
    dial->GetComponent<eng::MeshRenderer>()->sharedMaterial->lit = false;
    m.Part(m.spine, "Neck", P::Cylinder, steel, {0, 0.5f, 0}, {0.2f, 0.06f, 0.2f});
    // Centred on the arm joints, so the balls turn in place as the arms swing.
    m.Pair(m.armR, m.armL, "Shoulder", P::Sphere, steel, {0, 0, 0}, Vector3(0.17f));
}

void King(CharacterModel& m) {
    const Color gold{1, 0.8f, 0.2f}, cape{0.82f, 0.14f, 0.2f}, fur{0.97f, 0.96f, 0.94f}, gem{0.25f, 0.55f, 1};
    const Color ruby{0.95f, 0.15f, 0.3f}, beard{0.5f, 0.32f, 0.18f};
    Vector3 c = m.headCentre;
    // A gold crown with jewels, a red cape with an ermine collar, a brown beard and a sceptre.
    m.Part(m.head, "Crown", P::Cylinder, gold, c + Vector3(0, 0.36f, -0.02f), {0.56f, 0.08f, 0.56f});
    for (int i = 0; i < 5; ++i) {
        // Angle 0 is straight ahead, since sine goes to x and cosine to z; a point always faces
        // forwards. The next one, at 72 degrees, is at x 0.23, z 0.05. The -0.02 keeps the circle
        // centred on the crown.
        float a = eng::math::kPi * 2 * static_cast<float>(i) / 5;
        Vector3 at = c + Vector3(0.24f * std::sin(a), 0.44f, -0.02f + 0.24f * std::cos(a));
        m.Part(m.head, "Point", m.meshes.cone, gold, at, {0.13f, 0.18f, 0.13f});
        // A point is 0.18 high, so 0.2 puts the jewel just above its tip. Colours alternate from
        // blue, and with five points the last and the first are both blue.
        m.Part(m.head, "Jewel", P::Sphere, i % 2 ? ruby : gem, at + Vector3(0, 0.2f, 0), Vector3(0.06f));
    }
    // The crown's centre is at z -0.02 and its width is 0.56, so its front is at 0.26 and the gem
    // at 0.27 stands out of it.
    m.Part(m.head, "FrontGem", P::Sphere, ruby, c + Vector3(0, 0.36f, 0.27f), {0.09f, 0.09f, 0.04f});
    m.Part(m.head, "Beard", P::Sphere, beard, c + Vector3(0, -0.22f, 0.18f), {0.48f, 0.34f, 0.3f});
    m.Part(m.head, "Moustache", P::Capsule, beard, c + Vector3(0, -0.07f, 0.37f), {0.09f, 0.13f, 0.07f},
           {0, 0, 90});
    m.Part(m.spine, "Collar", m.meshes.ring, fur, {0, 0.46f, 0}, {0.7f, 0.9f, 0.62f});
    m.Part(m.spine, "Cape", P::Box, cape, {0, 0.12f, -0.25f}, {0.56f, 0.78f, 0.05f}, {-12, 0, 0});
    m.Part(m.spine, "Belt", m.meshes.ring, gold, {0, 0.02f, 0}, {0.58f, 0.3f, 0.48f});
    m.Part(m.handR, "Rod", P::Cylinder, gold, {0, 0.16f, 0}, {0.04f, 0.26f, 0.04f});
    // Kept 0.28 above the rod's centre in the same hand space, so the sceptre moves with the hand
    // as one piece.
    m.Part(m.handR, "Top", P::Sphere, ruby, {0, 0.44f, 0}, Vector3(0.12f));
}

}  // namespace cr::outfits
