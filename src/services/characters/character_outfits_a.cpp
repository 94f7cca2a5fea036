// Outfits: the default runner, the ninja, the pirate, the knight, the cowboy and the samurai.
#include "services/characters/character_outfits.h"

namespace cr::outfits {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using P = PrimitiveType;

// Positions are in the joint's space, with hat parts offset from the head's centre. A negative
// turn about X leans a part's top back and lifts its front.
void Default(CharacterModel& m) {
    // A red cap worn a little back, its peak forward, and a star on the shirt.
    const Color cap{0.9f, 0.2f, 0.22f};
    Vector3 c = m.headCentre;
    // The dome is half as high as it is wide before scaling, so 0.8 makes it 0.4 high. It stands
    // at 0.1 and its top reaches about 0.5, where the button sits; the 8 degree lean moves that
    // top back by about 0.06.
    m.Part(m.head, "Cap", m.meshes.dome, cap, c + Vector3(0, 0.1f, -0.01f), {0.9f, 0.8f, 0.9f}, {-8, 0, 0});
    m.Part(m.head, "CapPeak", P::Cylinder, cap, c + Vector3(0, 0.14f, 0.4f), {0.52f, 0.02f, 0.34f},
           {-8, 0, 0});
    m.Part(m.head, "CapButton", P::Sphere, Color::White(), c + Vector3(0, 0.5f, -0.05f), Vector3(0.08f));
    // Scaled by 0.2, the star is 0.2 across and 0.04 thick, so it spans z 0.20 to 0.24 on the
    // chest.
    m.Part(m.spine, "Badge", m.meshes.star, {1, 0.9f, 0.3f}, {0, 0.27f, 0.22f}, Vector3(0.2f));
}

void Ninja(CharacterModel& m) {
    const Color cloth{0.16f, 0.17f, 0.24f}, band{0.88f, 0.16f, 0.2f}, steel{0.8f, 0.84f, 0.9f};
    Vector3 c = m.headCentre;
    // A hood over the whole head with the eyes left open, a red headband with its tails flying behind.
    m.Part(m.head, "Hood", P::Sphere, cloth, c + Vector3(0, 0.01f, -0.02f), Vector3(0.8f));
    // Takes the look's own skin colour to match the rest of the body. Its centre is 0.22 ahead of
    // the hood's, so it comes through the front as a low strip.
    m.Part(m.head, "Face", P::Sphere, m.look.skin, c + Vector3(0, 0.04f, 0.2f), {0.56f, 0.2f, 0.4f});
    // The ring is 0.83 across against the hood's 0.8, so it stays outside the cloth. Its y scale
    // sets only the height of the band: 0.2 * 0.5 = 0.1.
    m.Part(m.head, "Band", m.meshes.ring, band, c + Vector3(0, 0.17f, 0), {0.83f, 0.5f, 0.83f}, {-6, 0, 0});
    m.Part(m.head, "Knot", P::Sphere, band, c + Vector3(0, 0.16f, -0.41f), Vector3(0.11f));
    // The two tails differ in length, place and angle, which Pair could not give.
    m.Part(m.head, "TailR", P::Box, band, c + Vector3(0.06f, 0.1f, -0.55f), {0.06f, 0.03f, 0.28f},
           {20, 25, 0});
    m.Part(m.head, "TailL", P::Box, band, c + Vector3(-0.07f, 0.06f, -0.52f), {0.06f, 0.03f, 0.24f},
           {35, -20, 0});
    // A sword across the back.
    m.Part(m.spine, "Scabbard", P::Box, {0.1f, 0.1f, 0.12f}, {0, 0.28f, -0.24f}, {0.07f, 0.62f, 0.05f},
           {0, 0, 40});
    // The hilt lies on the scabbard's axis: it is (-0.21, 0.25) from the scabbard's centre, which
    // is 40 degrees from upright, the angle both are turned by. None of the sword's parts is a
    // child of another, so moving or turning one means working out the others again.
    m.Part(m.spine, "Hilt", P::Box, band, {-0.21f, 0.53f, -0.24f}, {0.06f, 0.18f, 0.06f}, {0, 0, 40});
    m.Part(m.spine, "Guard", P::Cylinder, steel, {-0.15f, 0.47f, -0.24f}, {0.12f, 0.012f, 0.12f}, {0, 0, 40});
    m.Part(m.spine, "Sash", m.meshes.ring, band, {0, 0.02f, 0}, {0.58f, 0.3f, 0.48f});
}

// Right is +X, so the patch covers the right eye and the earring hangs on the left. The two side
// brims are mirrored by hand, with x and the Y and Z angles negated as Pair does.
void Pirate(CharacterModel& m) {
    const Color hat{0.12f, 0.11f, 0.13f}, gold{1, 0.8f, 0.25f}, red{0.85f, 0.15f, 0.15f};
    Vector3 c = m.headCentre;
    // A tricorn: a wide brim with three raised sides, a skull badge, an eye patch and a cutlass.
    m.Part(m.head, "HatCrown", m.meshes.dome, hat, c + Vector3(0, 0.22f, 0), {0.74f, 0.6f, 0.74f});
    m.Part(m.head, "HatBrim", P::Cylinder, hat, c + Vector3(0, 0.23f, 0), {1.05f, 0.025f, 0.9f});
    m.Part(m.head, "BrimFront", P::Box, hat, c + Vector3(0, 0.32f, 0.36f), {0.7f, 0.2f, 0.05f}, {-20, 0, 0});
    // The turn of 30 brings the rear ends of the side brims together, and with the straight front
    // piece they make the three corners of the hat. The 18 about Z leans the top inwards.
    m.Part(m.head, "BrimR", P::Box, hat, c + Vector3(0.38f, 0.32f, -0.12f), {0.05f, 0.2f, 0.6f}, {0, 30, 18});
    m.Part(m.head, "BrimL", P::Box, hat, c + Vector3(-0.38f, 0.32f, -0.12f), {0.05f, 0.2f, 0.6f},
           {0, -30, -18});
    // Shares the front brim's tilt of -20 so that it lies flat against it, 0.03 further forward.
    m.Part(m.head, "Skull", P::Sphere, Color::White(), c + Vector3(0, 0.34f, 0.39f), {0.12f, 0.11f, 0.04f},
           {-20, 0, 0});
    m.Part(m.head, "Patch", P::Sphere, hat, c + Vector3(0.14f, 0.03f, 0.385f), {0.21f, 0.22f, 0.06f});
    // The slant of -24 lowers the right side so that the strap crosses the patch: at x = 0.14 it
    // is about 0.06 below its centre, at y 0.00, close to the patch's middle at 0.03.
    m.Part(m.head, "Strap", m.meshes.ring, hat, c + Vector3(0, 0.06f, 0.01f), {0.83f, 0.22f, 0.83f},
           {0, 0, -24});
    m.Part(m.head, "Earring", m.meshes.ring, gold, c + Vector3(-0.38f, -0.1f, 0), Vector3(0.08f), {0, 0, 90});
    m.Part(m.spine, "Sash", m.meshes.ring, red, {0, 0.02f, 0}, {0.58f, 0.4f, 0.48f});
    m.Part(m.spine, "VestR", P::Sphere, red, {0.15f, 0.24f, 0.1f}, {0.26f, 0.5f, 0.26f}, {0, -25, 0});
    m.Part(m.spine, "VestL", P::Sphere, red, {-0.15f, 0.24f, 0.1f}, {0.26f, 0.5f, 0.26f}, {0, 25, 0});
    m.Part(m.handR, "Blade", P::Box, {0.85f, 0.87f, 0.92f}, {0, 0, 0.3f}, {0.04f, 0.1f, 0.48f}, {0, 0, 0});
    // A ring lies flat around Y; turned 90 about X its hole faces forwards and the blade runs
    // through it.
    m.Part(m.handR, "HiltGuard", m.meshes.ring, gold, {0, 0, 0.06f}, {0.16f, 0.16f, 0.16f}, {90, 0, 0});
}

void Knight(CharacterModel& m) {
    const Color steel{0.72f, 0.75f, 0.8f}, dark{0.2f, 0.22f, 0.28f}, plume{0.9f, 0.18f, 0.2f};
    const Color blue{0.2f, 0.36f, 0.82f}, gold{1, 0.8f, 0.25f};
    Vector3 c = m.headCentre;
    // An open helm (the face shows) with cheek guards and a red plume, a blue shield with a gold cross, a
    // sword.
    m.Part(m.head, "Helm", m.meshes.dome, steel, c + Vector3(0, 0.04f, -0.01f), {0.9f, 0.86f, 0.9f});
    // Set back by 0.1 and only 0.66 deep, it covers the back of the head below the dome and leaves
    // the face open.
    m.Part(m.head, "HelmBack", P::Sphere, steel, c + Vector3(0, 0, -0.1f), {0.82f, 0.72f, 0.66f});
    // As wide as the helm and 0.2 * 0.36 = 0.072 high, it spans y 0.024 to 0.096 and hides the
    // dome's edge at 0.04.
    m.Part(m.head, "Brow", m.meshes.ring, dark, c + Vector3(0, 0.06f, -0.01f), {0.9f, 0.36f, 0.9f});
    m.Part(m.head, "GuardR", P::Sphere, steel, c + Vector3(0.33f, -0.06f, 0.06f), {0.16f, 0.4f, 0.32f});
    m.Part(m.head, "GuardL", P::Sphere, steel, c + Vector3(-0.33f, -0.06f, 0.06f), {0.16f, 0.4f, 0.32f});
    m.Part(m.head, "Nasal", P::Box, steel, c + Vector3(0, 0.12f, 0.4f), {0.06f, 0.18f, 0.04f});
    m.Part(m.head, "Plume", P::Capsule, plume, c + Vector3(0, 0.5f, -0.08f), {0.14f, 0.16f, 0.34f},
           {-30, 0, 0});
    m.Part(m.spine, "Belt", m.meshes.ring, dark, {0, 0.02f, 0}, {0.58f, 0.3f, 0.48f});
    // Stands the disc on edge with its flat side facing sideways. The cross must keep a smaller x
    // than the shield (-0.095 against -0.06) to show on the outer side of the left hand.
    m.Part(m.handL, "Shield", P::Cylinder, blue, {-0.06f, 0, 0.08f}, {0.5f, 0.03f, 0.56f}, {90, 0, 90});
    m.Part(m.handL, "CrossV", P::Box, gold, {-0.095f, 0, 0.08f}, {0.02f, 0.4f, 0.08f});
    m.Part(m.handL, "CrossH", P::Box, gold, {-0.095f, 0.05f, 0.08f}, {0.02f, 0.08f, 0.34f});
    m.Part(m.handR, "Blade", P::Box, {0.9f, 0.92f, 0.96f}, {0, 0, 0.34f}, {0.05f, 0.1f, 0.56f});
    m.Part(m.handR, "Crossguard", P::Box, gold, {0, 0, 0.06f}, {0.26f, 0.05f, 0.05f});
}

void Cowboy(CharacterModel& m) {
    const Color hat{0.72f, 0.5f, 0.28f}, band{0.35f, 0.2f, 0.12f}, scarf{0.85f, 0.2f, 0.2f};
    Vector3 c = m.headCentre;
    // A wide-brimmed hat, a red neckerchief, a vest with a sheriff's star and a coiled lasso.
    m.Part(m.head, "HatBrim", P::Cylinder, hat, c + Vector3(0, 0.25f, 0), {1.18f, 0.025f, 1.05f}, {-6, 0, 0});
    // Turned 90 about X, the capsules run from front to back along the sides of the brim. The
    // brim's tilt is about X too, so it leaves the height at its sides unchanged.
    m.Part(m.head, "BrimRollR", P::Capsule, hat, c + Vector3(0.56f, 0.3f, 0), {0.08f, 0.2f, 0.08f},
           {90, 0, 0});
    m.Part(m.head, "BrimRollL", P::Capsule, hat, c + Vector3(-0.56f, 0.3f, 0), {0.08f, 0.2f, 0.08f},
           {90, 0, 0});
    m.Part(m.head, "HatCrown", P::Capsule, hat, c + Vector3(0, 0.42f, -0.02f), {0.56f, 0.17f, 0.5f});
    // Slightly wider than the crown, 0.58 against 0.56, or it would be hidden inside it.
    m.Part(m.head, "HatBand", P::Cylinder, band, c + Vector3(0, 0.31f, -0.02f), {0.58f, 0.035f, 0.52f});
    m.Part(m.spine, "Scarf", m.meshes.cone, scarf, {0, 0.42f, 0.2f}, {0.3f, 0.22f, 0.06f}, {-90, 0, 180});
    m.Part(m.spine, "VestR", P::Sphere, band, {0.15f, 0.22f, 0.1f}, {0.26f, 0.52f, 0.26f}, {0, -25, 0});
    m.Part(m.spine, "VestL", P::Sphere, band, {-0.15f, 0.22f, 0.1f}, {0.26f, 0.52f, 0.26f}, {0, 25, 0});
    m.Part(m.spine, "Star", m.meshes.star, {1, 0.82f, 0.3f}, {-0.16f, 0.3f, 0.22f}, Vector3(0.14f),
           {0, 25, 0});
    // Turned on edge to hang flat against the right hip. Being on the hips, it doesn't follow the
    // lean of the spine.
    m.Part(m.hips, "Lasso", m.meshes.ring, {0.85f, 0.72f, 0.45f}, {0.25f, 0, 0}, {0.32f, 0.4f, 0.32f},
           {0, 0, 90});
}

void Samurai(CharacterModel& m) {
    const Color lacquer{0.72f, 0.12f, 0.14f}, black{0.14f, 0.12f, 0.14f}, gold{1, 0.78f, 0.22f};
    Vector3 c = m.headCentre;
    // A kabuto with a gold crest and neck guard, shoulder plates, a topknot and a katana at the hip.
    m.Part(m.head, "Kabuto", m.meshes.dome, black, c + Vector3(0, 0.08f, -0.01f), {0.88f, 0.8f, 0.88f});
    // Only the lower rim shows as a neck guard. The cone is 0.51 in radius at its base, but at y
    // 0.08, where the helmet starts, it has narrowed to about 0.30 and lies inside the dome's
    // 0.44.
    m.Part(m.head, "Guard", m.meshes.cone, lacquer, c + Vector3(0, -0.05f, -0.04f), {1.02f, 0.32f, 1.0f});
    // A cone turns about its base, so the root stays put while -30 swings the tip out to the
    // right; the second horn mirrors it. The disc between them covers the middle.
    m.Part(m.head, "Crest", m.meshes.cone, gold, c + Vector3(0.14f, 0.32f, 0.32f), {0.1f, 0.4f, 0.06f},
           {10, 0, -30});
    m.Part(m.head, "Crest2", m.meshes.cone, gold, c + Vector3(-0.14f, 0.32f, 0.32f), {0.1f, 0.4f, 0.06f},
           {10, 0, 30});
    m.Part(m.head, "Disc", P::Sphere, gold, c + Vector3(0, 0.24f, 0.4f), {0.12f, 0.12f, 0.04f});
    // Hung on the arms and not on the spine, so the plates swing with them.
    m.Pair(m.armR, m.armL, "Sode", P::Box, lacquer, {0.05f, 0.0f, 0}, {0.18f, 0.2f, 0.22f}, {0, 0, 14});
    m.Part(m.spine, "Chest", P::Box, lacquer, {0, 0.22f, 0.16f}, {0.4f, 0.42f, 0.14f});
    m.Part(m.spine, "Cord", P::Box, gold, {0, 0.3f, 0.235f}, {0.4f, 0.04f, 0.02f});
    // A cone's position is that of its base, so -0.2 is the hem: 0.3 above the root, over the
    // thighs.
    m.Part(m.hips, "Skirt", m.meshes.cone, lacquer, {0, -0.2f, 0}, {0.6f, 0.55f, 0.54f});
    m.Part(m.hips, "Katana", P::Box, black, {-0.28f, 0.04f, 0.06f}, {0.05f, 0.05f, 0.7f}, {-18, 0, 0});
    // Placed along the katana's own line: 0.11 up and 0.32 forward is about 19 degrees, near the
    // shared tilt of 18. Change the three together.
    m.Part(m.hips, "Tsuka", P::Box, gold, {-0.28f, 0.15f, 0.38f}, {0.055f, 0.055f, 0.16f}, {-18, 0, 0});
}

}  // namespace cr::outfits
