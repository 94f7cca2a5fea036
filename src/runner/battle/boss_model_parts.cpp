/*
 * Assembles a boss figure from primitive shapes placed relative to a given transform. Build turns
 * the theme number into an index, Trunk lays out the body that all looks share, scaled by the
 * look's width and height, and Accessory adds the pieces of that one theme. The same index selects
 * the row in kLooks and the case in Accessory, so the two have to be kept in step. The face points
 * toward negative z, and heights are measured up from the transform's origin.
 */
#include "runner/battle/boss_model_parts.h"

#include "services/props/prop_kit.h"

namespace cr::boss_parts {

namespace {

using eng::Color;
using eng::Transform;
using eng::Vector3;
using props::Part;
using props::Rgb;

constexpr auto kBox = eng::PrimitiveType::Box, kCyl = eng::PrimitiveType::Cylinder,
               kBall = eng::PrimitiveType::Sphere, kCap = eng::PrimitiveType::Capsule;

// The sizes scale the trunk, while many accessory sizes are fixed numbers. `belly` also colours
// the fists and some accessories, so changing it reaches further than the belly.
struct Look {
    Color skin, belly, accent;
    float width, height;
};

// The row number is the theme number that Accessory switches on, so reordering rows would pair a
// body with another theme's accessories. The count of nine is also the limit that Build checks
// against.
constexpr Look kLooks[9] = {
    {{0.55f, 0.36f, 0.85f, 1}, {0.8f, 0.68f, 0.98f, 1}, {1, 0.84f, 0.25f, 1}, 3.4f, 3.6f},      // default
    {{0.78f, 0.8f, 0.86f, 1}, {0.3f, 0.42f, 0.85f, 1}, {1, 0.8f, 0.15f, 1}, 3.0f, 4.2f},        // kingdom
    {{0.2f, 0.72f, 0.72f, 1}, {0.62f, 0.92f, 0.88f, 1}, {0.98f, 0.45f, 0.55f, 1}, 3.8f, 3.2f},  // sea
    {{0.35f, 0.72f, 0.3f, 1}, {0.95f, 0.86f, 0.5f, 1}, {0.95f, 0.35f, 0.3f, 1}, 3.4f, 3.8f},    // fantasy
    {{0.62f, 0.66f, 0.72f, 1}, {0.3f, 0.34f, 0.42f, 1}, {0.2f, 0.95f, 1, 1}, 3.2f, 4.0f},       // scifi
    {{0.93f, 0.92f, 1, 1}, {0.72f, 0.62f, 0.9f, 1}, {1, 0.55f, 0.1f, 1}, 3.2f, 3.8f},           // spooky
    {{0.55f, 0.55f, 0.6f, 1}, {0.42f, 0.42f, 0.48f, 1}, {0.4f, 0.9f, 0.45f, 1}, 4.0f, 3.8f},    // castle
    {{0.62f, 0.42f, 0.26f, 1}, {0.85f, 0.68f, 0.45f, 1}, {0.95f, 0.95f, 0.9f, 1}, 3.8f, 3.4f},  // stone age
    {{0.88f, 0.22f, 0.2f, 1}, {0.98f, 0.75f, 0.35f, 1}, {0.15f, 0.15f, 0.2f, 1}, 3.4f, 3.8f},   // asian
};

const Color kWhite = Rgb(250, 250, 250), kDark = Rgb(30, 25, 40);

// The depth depends on the eye size, not on the body's width. At size 0.42 the eyeball sits at z
// -1.578 and the pupil at -1.788, half an eye size further forward, so that it shows in front of
// the white.
void Eyes(Transform* t, float y, float spread, float size, Color iris) {
    for (float x : {-spread, spread}) {
        Part(kBall, "Eye", kWhite, t, {{x, y, -0.9f * size - 1.2f}, Vector3(size)});
        Part(kBall, "Pupil", iris, t, {{x, y, -1.4f * size - 1.2f}, Vector3(size * 0.5f)});
    }
}

// The sign `s` mirrors both position and lean: a tilt of 25 turns the horn at x -1.1 by +25
// degrees and the one at x 1.1 by -25.
void Horns(Transform* t, float y, Color c, float tilt) {
    for (float s : {-1.f, 1.f})
        Part(kCap, "Horn", c, t, {{s * 1.1f, y, 0}, {0.35f, 0.8f, 0.35f}, {0, 0, -s * tilt}});
}

// Body, belly, arms, legs and face shared by every look.
void Trunk(Transform* t, const Look& l) {
    const float w = l.width, h = l.height;
    // The centre lies at 0.55 of the height and the torso is one full height tall, which puts its
    // top at 1.05 of the height, the value Accessory uses as `top`.
    Part(kBall, "Torso", l.skin, t, {{0, h * 0.55f, 0}, {w, h, w * 0.8f}}, true);
    // Shifted toward the face side, as a smaller ball at the torso's centre would be hidden inside
    // it.
    Part(kBall, "Belly", l.belly, t, {{0, h * 0.45f, -w * 0.22f}, {w * 0.65f, h * 0.6f, w * 0.45f}});
    for (float s : {-1.f, 1.f}) {
        Part(kCap, "Arm", l.skin, t, {{s * w * 0.55f, h * 0.55f, -0.2f}, {0.7f, 1.2f, 0.7f}, {0, 0, s * 35}});
        Part(kBall, "Fist", l.belly, t, {{s * w * 0.72f, h * 0.25f, -0.5f}, Vector3(0.8f)});
        Part(kCyl, "Leg", l.skin, t, {{s * w * 0.22f, 0.35f, 0}, {0.9f, 0.4f, 0.9f}});
    }
    // The fangs below sit slightly further forward than the mouth, at 0.41 of the width against
    // 0.40. Both are equally thick, so at equal depth their front faces would coincide.
    Part(kBox, "Mouth", kDark, t, {{0, h * 0.6f, -w * 0.4f}, {w * 0.35f, 0.22f, 0.1f}});
    for (float x : {-w * 0.1f, w * 0.1f})
        Part(kBox, "Fang", kWhite, t, {{x, h * 0.57f, -w * 0.41f}, {0.14f, 0.24f, 0.1f}});
    Eyes(t, h * 0.82f, w * 0.17f, 0.42f, kDark);
}

void Accessory(int theme, Transform* t, const Look& l) {
    // Follows the torso's centre and height in Trunk; if those change, this factor has to change
    // with them or the headgear floats or sinks. A height of 3.6 gives 3.78.
    const float top = l.height * 1.05f;
    switch (theme) {
        case 0:  // horned blob
            Horns(t, top, l.accent, 25);
            break;
        case 1:  // crowned knight
            Part(kCyl, "Crown", l.accent, t, {{0, top, 0}, {1.6f, 0.35f, 1.6f}});
            // Five jewels at x -0.9, -0.45, 0, 0.45 and 0.9, centred on the crown and toward its
            // front.
            for (int i = 0; i < 5; ++i)
                Part(kBall, "Jewel", Rgb(230, 40, 60), t,
                     {{-0.9f + 0.45f * i, top + 0.3f, -0.7f}, Vector3(0.25f)});
            Part(kBox, "Sword", Rgb(220, 225, 235), t,
                 {{l.width * 0.8f, l.height * 0.6f, -0.8f}, {0.2f, 3, 0.1f}});
            break;
        case 2:  // kraken
            // Six tentacles from x -2 to 2 in steps of 0.8, with the roll going from -30 to 30
            // degrees, so the fan is symmetric.
            for (int i = 0; i < 6; ++i)
                Part(kCap, "Tentacle", l.skin, t,
                     {{-2.f + 0.8f * i, 0.4f, -0.6f}, {0.45f, 0.9f, 0.45f}, {70, 0, -30 + 12.f * i}});
            Part(kBall, "Shell", l.accent, t, {{0, top, 0}, {0.9f, 0.5f, 0.9f}});
            break;
        case 3:  // dragon
            // One sign flips the offset, yaw and roll together, making the wings mirror images;
            // the positive z puts them behind the body.
            for (float s : {-1.f, 1.f})
                Part(kBox, "Wing", l.accent, t,
                     {{s * 2.4f, l.height * 0.8f, 0.8f}, {2.4f, 1.6f, 0.1f}, {0, s * 25, s * 20}});
            Horns(t, top, l.belly, 15);
            break;
        case 4:  // robot
            // Uses the same 0.82 of the height as the eyes in Trunk, so the visor stays level with
            // them when the look's height changes.
            Part(kBox, "Visor", l.accent, t, {{0, l.height * 0.82f, -1.45f}, {2, 0.35f, 0.1f}});
            Part(kCyl, "Antenna", l.belly, t, {{0, top + 0.4f, 0}, {0.12f, 0.6f, 0.12f}});
            Part(kBall, "Beacon", l.accent, t, {{0, top + 1.1f, 0}, Vector3(0.45f)});
            break;
        case 5:  // ghost with a lantern
            Part(kCap, "Hood", l.belly, t, {{0, top - 0.2f, 0.3f}, {1.6f, 1, 1.4f}});
            Part(kBall, "Lantern", l.accent, t, {{l.width * 0.75f, l.height * 0.3f, -1}, Vector3(0.8f)});
            break;
        case 6:  // stone golem
            // Three rocks at x -1, 0 and 1, pitched by 0, 10 and 20 degrees so that they do not
            // look like copies.
            for (int i = 0; i < 3; ++i)
                Part(kBox, "Rock", l.belly, t,
                     {{-1.f + i, top - 0.1f, 0}, {0.9f, 0.7f, 0.9f}, {10.f * i, 20, 0}});
            Part(kBall, "Moss", l.accent, t, {{-0.8f, top - 0.2f, -0.5f}, {1, 0.3f, 0.8f}});
            break;
        case 7:  // cave brute with a club
            Part(kCyl, "Club", Rgb(120, 80, 45), t,
                 {{l.width * 0.8f, l.height * 0.6f, -0.8f}, {0.4f, 1.4f, 0.4f}, {0, 0, -25}});
            Part(kBall, "Bone", l.accent, t, {{0, top, 0}, {1.6f, 0.3f, 0.3f}});
            break;
        // Takes theme 8, the last row of kLooks; Build lets no other unlisted number through. A
        // further theme needs its own case, or it would get these parts.
        default:  // oni mask
            Horns(t, top, l.belly, 10);
            Part(kBox, "Brow", l.accent, t, {{0, l.height * 0.95f, -1.4f}, {1.6f, 0.2f, 0.1f}});
            break;
    }
}

}  // namespace

void Build(int theme, Transform* body) {
    // Any number outside 0 to 8 falls back to look 0, so -1 and 9 both build the default boss
    // instead of reading past kLooks.
    const int i = theme < 0 || theme > 8 ? 0 : theme;
    Trunk(body, kLooks[i]);
    Accessory(i, body, kLooks[i]);
}

}  // namespace cr::boss_parts
