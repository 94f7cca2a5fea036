// The monster band's machine: an incubator with a monster's face. The collect point goes into the tower
// on the left, a blue card comes out onto the belt, waits under the scanner in the middle while the dome
// glows, and rides on to the output tray at the front right.
#include "arcade/bands/arc_band_monster_handler.h"
#include "arcade/bands/band_animations.h"
#include "arcade/bands/band_machines.h"

namespace cr::band {

namespace {

using eng::PrimitiveType;
using props::Part;
using props::Rgb;

void Dome(const Skeleton& s) {
    using namespace band_anim;
    eng::Transform* b = s.body;
    Part(PrimitiveType::Box, "Housing", Rgb(56, 104, 220), b, {{0.35f, 0.5f, 0.9f}, {2.2f, 0.7f, 1.0f}},
         true);
    Part(PrimitiveType::Box, "Trim", Rgb(120, 172, 255), b, {{0.35f, 0.88f, 0.9f}, {2.3f, 0.07f, 1.1f}});
    // The name and position must match the "Body/Dome" joint in JointsOf, because the clips key
    // this group's position and scale. The glass, eyes and horns hang under it and so squash
    // together with it.
    eng::Transform* dome = props::Group("Dome", b, {{kDomeX, kDomeY, kDomeZ}})->transform();
    Glow(s.look,
         Part(PrimitiveType::Sphere, "Glass", eng::Color::White(), dome,
              {{0, 0.05f, 0}, {1.05f, 0.85f, 1.0f}}),
         Rgb(120, 170, 215), Rgb(175, 245, 255));
    // The sign of x mirrors the face: at 0.2 the horn stands at 0.32 and leans -24 degrees, at
    // -0.2 it is the reverse. The pupils have the smaller z, which is the side facing the camera.
    for (float x : {-0.2f, 0.2f}) {
        Part(PrimitiveType::Sphere, "Eye", eng::Color::White(), dome, {{x, 0.15f, -0.38f}, Vector3(0.24f)});
        Part(PrimitiveType::Sphere, "Pupil", Rgb(30, 30, 50), dome, {{x, 0.15f, -0.49f}, Vector3(0.11f)});
        Part(PrimitiveType::Capsule, "Horn", Rgb(255, 220, 90), dome,
             {{x * 1.6f, 0.45f, 0}, {0.12f, 0.14f, 0.12f}, {0, 0, -x * 120}});
    }
    // Opposite signs turn the two gears against each other.
    Gear(s.look, b, {1.47f, 0.5f, 0.9f}, 0.25f, Rgb(255, 200, 60), -220);
    Gear(s.look, b, {1.47f, 0.74f, 0.6f}, 0.13f, Rgb(120, 220, 255), 360);
}

void ScannerAndTower(const Skeleton& s) {
    using namespace band_anim;
    eng::Transform* b = s.body;
    Arch(b, kScannerX);
    // Only the head and its beam ride in this group, which the clips move as "Body/Scanner"; the
    // arch hangs on the body and stays put.
    eng::Transform* scanner = props::Group("Scanner", b, {{kScannerX, kScannerUp, 0}})->transform();
    Part(PrimitiveType::Box, "Head", Rgb(40, 60, 110), scanner, {{0, 0, 0}, {0.5f, 0.12f, 0.5f}});
    Glow(s.look,
         Part(PrimitiveType::Box, "Beam", eng::Color::White(), scanner,
              {{0, -0.07f, 0}, {0.42f, 0.03f, 0.42f}}),
         Rgb(60, 90, 140), Rgb(120, 255, 230));
    Part(PrimitiveType::Box, "Tower", Rgb(110, 140, 200), b, {{-1.3f, 0.7f, 0.35f}, {0.42f, 0.8f, 0.42f}},
         true);
    // The funnel and mouth sit directly on the body, as no clip moves them on their own.
    Part(PrimitiveType::Cylinder, "Funnel", Rgb(170, 176, 192), b,
         {{-1.3f, 1.14f, 0.35f}, {0.58f, 0.1f, 0.58f}});
    Part(PrimitiveType::Cylinder, "Mouth", Rgb(40, 50, 80), b, {{-1.3f, 1.2f, 0.35f}, {0.44f, 0.02f, 0.44f}});
    // Placed on the body and not on the scanner, so the sparks stay low over the belt while the
    // head travels.
    Sparks(s.look, b, {kScannerX, 0.62f, 0}, Rgb(140, 230, 255));
}

}  // namespace

ArcBandMonsterHandler* BuildMonsterBand(eng::Transform* pad) {
    Skeleton s = BuildSkeleton(pad, band_anim::kMonsterBand, {0, 0, -0.3f}, {2.4f, 2.2f});
    Dome(s);
    ScannerAndTower(s);
    eng::Transform* m = s.model->transform();
    auto* h = s.band->AddComponent<ArcBandMonsterHandler>();
    Attach(h, s);
    // The mouth point lies 0.1 above the tower's modelled mouth. The first belt point is under the
    // scanner and shares kScannerX with it, the second is at the right end of the belt.
    CubeBandParts(h, s, {0, kPlotTop + 0.06f, 0.25f}, Vector3(1), {-1.3f, 1.3f, 0.35f},
                  {{band_anim::kScannerX, 0.5f, 0}, {1.3f, 0.5f, 0}});
    // Needs the belt points to be filled already, so it has to stay after CubeBandParts; back() on
    // an empty vector is undefined.
    h->cardIdle = h->beltPoints.back();
    OutputTray(h, m, {1.35f, 0, -1.05f}, Rgb(150, 190, 255), {1.4f, 1.6f, 1.4f}, "ArcIcons/Prop2");
    return h;
}

}  // namespace cr::band
