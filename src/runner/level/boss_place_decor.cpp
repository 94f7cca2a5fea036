// The nine boss-place decorations: each frames the battle deck in its theme's look.
#include <cmath>

#include "runner/level/road_scenery.h"
#include "services/props/prop_kit.h"

namespace cr::scenery {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using props::Part;
using props::Rgb;

constexpr PrimitiveType kBox = PrimitiveType::Box, kCyl = PrimitiveType::Cylinder,
                        kBall = PrimitiveType::Sphere;

// Both sides of the deck and its far end: `fn(pos, index)` for each spot.
template <class Fn>
void Around(Fn&& fn) {
    // The builders rely on this numbering. Indices 0 to 5 run along the sides, even at x = -10 and
    // odd at x = 10, so 3 is (10, 0, 10); 6 to 8 cross the far end, with 7 in the middle.
    int i = 0;
    for (float z : {2.f, 10.f, 18.f})
        for (float x : {-10.f, 10.f}) fn(Vector3(x, 0, z), i++);
    for (float x : {-6.f, 0.f, 6.f}) fn(Vector3(x, 0, 26), i++);
}

// Cylinders are placed as spanning twice their y scale, hence `h / 2` for both centre and scale.
// With h = 4.5 the wall ends at 4.5 and the roof fills 4.5 to 5.5. Boxes take their full height
// instead.
void Tower(Transform* t, Vector3 p, Color wall, Color roof, float h) {
    Part(kCyl, "Tower", wall, t, {p + Vector3(0, h / 2, 0), {1.8f, h / 2, 1.8f}}, true);
    Part(kCyl, "Roof", roof, t, {p + Vector3(0, h + 0.5f, 0), {2.3f, 0.5f, 2.3f}});
    Part(kBall, "Tip", roof, t, {p + Vector3(0, h + 1.2f, 0), {0.9f, 1.4f, 0.9f}});
}

void Default(Transform* t) {  // balloons and flags
    const Color hues[] = {Rgb(255, 90, 90), Rgb(255, 200, 60), Rgb(80, 180, 255), Rgb(120, 220, 120)};
    // The balloon takes the hue after the flag's, so the two differ at every pole: index 3 has a
    // green flag and wraps round to a red balloon.
    Around([&](Vector3 p, int i) {
        Part(kCyl, "Pole", Rgb(240, 240, 240), t, {p + Vector3(0, 2, 0), {0.15f, 2, 0.15f}}, true);
        Part(kBox, "Flag", hues[i % 4], t, {p + Vector3(0.6f, 3.5f, 0), {1.2f, 0.8f, 0.05f}});
        Part(kBall, "Balloon", hues[(i + 1) % 4], t, {p + Vector3(-0.8f, 4.5f, 0.5f), {1.1f, 1.3f, 1.1f}});
    });
}

void Kingdom(Transform* t) {
    Around([&](Vector3 p, int i) {
        Tower(t, p, Rgb(240, 220, 180), i % 2 ? Rgb(60, 110, 220) : Rgb(220, 60, 70), 4.5f);
    });
    // On the centre line, two units behind the far row at z = 26.
    Part(kBox, "Throne", Rgb(250, 200, 60), t, {{0, 1.5f, 28}, {3, 3, 1}});
}

void Sea(Transform* t) {
    Around([&](Vector3 p, int i) {
        // Index 7 is the middle of the far row; the other eight spots get palms.
        if (i == 7) {  // a lighthouse at the far end
            // Each ring is 2 high with centres at 1, 3, 5 and 7, so they stack without gaps up to
            // 8, while the width scale tapers from 1.8 to 1.35.
            for (int k = 0; k < 4; ++k)
                Part(kCyl, "Ring", k % 2 ? Rgb(250, 250, 250) : Rgb(230, 60, 60), t,
                     {p + Vector3(0, 1 + 2.f * k, 0), {1.8f - 0.15f * k, 1, 1.8f - 0.15f * k}}, true);
            Part(kBall, "Lamp", Rgb(255, 240, 120), t, {p + Vector3(0, 8.8f, 0), {1.4f, 1.4f, 1.4f}});
            // Leaves only this spot's call; Around goes on to the next index.
            return;
        }
        Part(kCyl, "Trunk", Rgb(160, 110, 60), t, {p + Vector3(0, 2, 0), {0.35f, 2, 0.35f}, {0, 0, 6}}, true);
        // 1.26 radians and 72 degrees are the same fifth of a turn, once for the frond's place and
        // once for its yaw; a different frond count must change both.
        for (int leaf = 0; leaf < 5; ++leaf)
            Part(kBall, "Frond", Rgb(50, 170, 90), t,
                 {p + Vector3(std::cos(leaf * 1.26f), 4.1f, std::sin(leaf * 1.26f)),
                  {2.2f, 0.3f, 0.8f},
                  {0, leaf * 72.f, -20}});
    });
}

void Fantasy(Transform* t) {
    Around([&](Vector3 p, int i) {
        const Color cap = i % 2 ? Rgb(255, 110, 170) : Rgb(170, 120, 255);
        Part(kCyl, "Stem", Rgb(255, 245, 225), t, {p + Vector3(0, 1.2f, 0), {0.7f, 1.2f, 0.7f}}, true);
        // The stem ends at 2.4 and the cap starts at about 1.9, so they overlap and no gap shows.
        Part(kBall, "Cap", cap, t, {p + Vector3(0, 2.7f, 0), {3, 1.6f, 3}});
        Part(kBall, "Dot", Rgb(255, 255, 255), t, {p + Vector3(0.6f, 3.3f, 0.6f), {0.5f, 0.4f, 0.5f}});
        Part(kBox, "Crystal", Rgb(120, 240, 255), t,
             {p + Vector3(1.6f, 0.8f, -1), {0.6f, 1.6f, 0.6f}, {0, 30, 20}});
    });
}

void Scifi(Transform* t) {
    Around([&](Vector3 p, int i) {
        Part(kBox, "Mast", Rgb(60, 70, 100), t, {p + Vector3(0, 3, 0), {0.6f, 6, 0.6f}}, true);
        // Slightly wider than the mast (0.7 against 0.6); at the same width or less the band would
        // not stand out from it.
        Part(kBox, "Glow", Rgb(40, 230, 255), t, {p + Vector3(0, 3, 0), {0.7f, 0.2f, 0.7f}});
        Part(kBall, "Beacon", i % 2 ? Rgb(255, 70, 200) : Rgb(40, 230, 255), t,
             {p + Vector3(0, 6.4f, 0), {0.9f, 0.9f, 0.9f}});
        Part(kCyl, "Dish", Rgb(200, 210, 230), t, {p + Vector3(0.8f, 5, 0), {1.6f, 0.1f, 1.6f}, {0, 0, 60}});
    });
}

void Spooky(Transform* t) {
    Around([&](Vector3 p, int i) {
        // Odd spots get pumpkins, so along the sides they all stand at x = 10 and the dead trees
        // at x = -10, with one more pumpkin in the middle of the far row.
        if (i % 2) {
            Part(kBall, "Pumpkin", Rgb(255, 130, 30), t, {p + Vector3(0, 0.8f, 0), {2, 1.6f, 2}}, true);
            Part(kCyl, "Stalk", Rgb(70, 120, 40), t, {p + Vector3(0, 1.8f, 0), {0.2f, 0.3f, 0.2f}});
            return;
        }
        Part(kCyl, "DeadTree", Rgb(70, 50, 60), t, {p + Vector3(0, 2.2f, 0), {0.4f, 2.2f, 0.4f}}, true);
        Part(kCyl, "Branch", Rgb(70, 50, 60), t, {p + Vector3(0.7f, 3.6f, 0), {0.2f, 1, 0.2f}, {0, 0, -50}});
        Part(kCyl, "Branch", Rgb(70, 50, 60), t,
             {p + Vector3(-0.6f, 3.0f, 0), {0.2f, 0.8f, 0.2f}, {0, 0, 45}});
        Part(kBall, "Wisp", Rgb(190, 255, 200), t, {p + Vector3(0, 5, 0), {0.5f, 0.5f, 0.5f}});
    });
}

void Castle(Transform* t) {
    Around([&](Vector3 p, int) {
        Part(kBox, "Keep", Rgb(150, 150, 160), t, {p + Vector3(0, 2.5f, 0), {2.4f, 5, 2.4f}}, true);
        // `c % 2` picks the x side and `c / 2` the z side, so c = 2 gives (-0.8, 0.8). The
        // merlons' bottoms meet the keep's top at 5.
        for (int c = 0; c < 4; ++c)
            Part(kBox, "Merlon", Rgb(130, 130, 140), t,
                 {p + Vector3(c % 2 ? 0.8f : -0.8f, 5.4f, c / 2 ? 0.8f : -0.8f), {0.6f, 0.8f, 0.6f}});
        // The keep's face is at z = -1.2, so the thin banner hangs just in front of it rather than
        // inside the wall.
        Part(kBox, "Banner", Rgb(180, 40, 50), t, {p + Vector3(0, 3.4f, -1.25f), {1, 2, 0.05f}});
    });
}

void StoneAge(Transform* t) {
    Around([&](Vector3 p, int i) {
        // The yaw grows by 20 degrees per spot, up to 160 at index 8, so no two stones stand at
        // the same angle.
        Part(kBox, "Menhir", Rgb(150, 140, 130), t, {p + Vector3(0, 2, 0), {1.4f, 4, 1}, {0, i * 20.f, 4}},
             true);
        // Holds for indices 0, 3 and 6: one lintel on each side and one at the far end.
        if (i % 3 == 0)
            Part(kBox, "Lintel", Rgb(130, 120, 112), t, {p + Vector3(0, 4.3f, 0), {3, 0.7f, 1.1f}});
        Part(kBall, "Bush", Rgb(90, 160, 70), t, {p + Vector3(1.3f, 0.5f, 0.8f), {1.5f, 1, 1.5f}});
    });
}

void Asian(Transform* t) {
    Around([&](Vector3 p, int i) {
        // The far spots are 6 apart and the widest beam is 4.4, which leaves 1.6 between
        // neighbouring gates.
        if (i >= 6) {  // torii gates at the far end
            for (float x : {-1.4f, 1.4f})
                Part(kCyl, "Post", Rgb(220, 50, 40), t, {p + Vector3(x, 2.2f, 0), {0.4f, 2.2f, 0.4f}}, true);
            Part(kBox, "Kasagi", Rgb(40, 30, 30), t, {p + Vector3(0, 4.6f, 0), {4.4f, 0.45f, 0.6f}});
            Part(kBox, "Nuki", Rgb(220, 50, 40), t, {p + Vector3(0, 3.7f, 0), {3.6f, 0.3f, 0.4f}});
            return;
        }
        // The post ends at 2.4, inside the lantern, and the cap starts at 3.6, where the lantern
        // ends.
        Part(kCyl, "LanternPost", Rgb(60, 40, 40), t, {p + Vector3(0, 1.2f, 0), {0.2f, 1.2f, 0.2f}}, true);
        Part(kBall, "Lantern", Rgb(255, 90, 60), t, {p + Vector3(0, 2.9f, 0), {1.1f, 1.4f, 1.1f}});
        Part(kCyl, "Cap", Rgb(250, 200, 70), t, {p + Vector3(0, 3.7f, 0), {0.7f, 0.1f, 0.7f}});
    });
}

}  // namespace

void BossPlaceDecor(Transform* parent, int theme) {
    using Builder = void (*)(Transform*);
    static constexpr Builder kThemes[] = {Default, Kingdom, Sea,      Fantasy, Scifi,
                                          Spooky,  Castle,  StoneAge, Asian};
    // The table's order defines the theme numbers, and both 9s must match its length. Adding 9
    // after the first remainder keeps negative themes in range: -1 becomes 8, Asian, and 9 wraps
    // to 0, Default.
    kThemes[((theme % 9) + 9) % 9](parent);
}

}  // namespace cr::scenery
