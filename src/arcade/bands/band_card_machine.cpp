// The card band's machine: a press that prints cards. The hopper on the left takes the collect point in,
// a white card comes out onto the belt under it, runs under the stamping press, and jumps onto the output
// tray at the front right; the collect points wait on the tray at the front left.
#include "arcade/bands/arc_band_card_handler.h"
#include "arcade/bands/band_animations.h"
#include "arcade/bands/band_machines.h"

namespace cr::band {

namespace {

using eng::PrimitiveType;
using props::Part;
using props::Rgb;

void Housing(const Skeleton& s) {
    eng::Transform* b = s.body;
    Part(PrimitiveType::Box, "Housing", Rgb(232, 112, 36), b, {{0.3f, 0.62f, 0.85f}, {2.3f, 0.95f, 1.0f}},
         true);
    Part(PrimitiveType::Box, "Roof", Rgb(250, 150, 60), b, {{0.3f, 1.12f, 0.85f}, {2.45f, 0.08f, 1.12f}});
    Part(PrimitiveType::Box, "RoofStripe", Rgb(255, 236, 200), b,
         {{0.3f, 1.165f, 0.4f}, {2.45f, 0.02f, 0.16f}});
    Part(PrimitiveType::Box, "Front", Rgb(255, 236, 200), b, {{0.3f, 0.62f, 0.34f}, {2.1f, 0.7f, 0.02f}});
    Glow(s.look,
         Part(PrimitiveType::Cylinder, "Window", Rgb(110, 170, 200), b,
              {{0.95f, 0.7f, 0.32f}, {0.42f, 0.02f, 0.42f}, {90, 0, 0}}),
         Rgb(110, 170, 200), Rgb(170, 250, 255));
    Part(PrimitiveType::Box, "Emblem", eng::Color::White(), b,
         {{-0.3f, 0.68f, 0.325f}, {0.34f, 0.46f, 0.02f}});
    Part(PrimitiveType::Box, "EmblemMark", Rgb(255, 170, 60), b,
         {{-0.3f, 0.68f, 0.31f}, {0.14f, 0.14f, 0.02f}, {0, 0, 45}});
    Part(PrimitiveType::Cylinder, "Chimney", Rgb(90, 90, 104), b,
         {{1.0f, 1.35f, 1.1f}, {0.22f, 0.22f, 0.22f}});
    Part(PrimitiveType::Cylinder, "ChimneyCap", Rgb(240, 140, 50), b,
         {{1.0f, 1.58f, 1.1f}, {0.3f, 0.04f, 0.3f}});
    Gear(s.look, b, {1.47f, 0.62f, 0.85f}, 0.28f, Rgb(255, 200, 60), 200);
    Gear(s.look, b, {1.47f, 0.98f, 0.55f}, 0.15f, Rgb(250, 120, 80), -340);
    Lamp(s.look, b, {0.3f, 1.36f, 0.85f}, 0.34f, Rgb(150, 125, 90), Rgb(255, 240, 110));
}

void PressAndHopper(const Skeleton& s) {
    using namespace band_anim;
    eng::Transform* b = s.body;
    Arch(b, kPressX);
    eng::Transform* press = props::Group("Press", b, {{kPressX, kPressUp, 0}})->transform();
    Part(PrimitiveType::Box, "Head", Rgb(230, 70, 60), press, {{0, 0, 0}, {0.5f, 0.2f, 0.5f}});
    Part(PrimitiveType::Cylinder, "Piston", Rgb(210, 214, 224), press, {{0, 0.25f, 0}, {0.14f, 0.2f, 0.14f}});
    eng::Transform* hopper = props::Group("Hopper", b, {{kHopperX, kHopperY, 0.05f}})->transform();
    Part(PrimitiveType::Cylinder, "Funnel", Rgb(170, 176, 192), hopper, {{0, 0, 0}, {0.6f, 0.16f, 0.6f}});
    Part(PrimitiveType::Cylinder, "Mouth", Rgb(60, 62, 76), hopper, {{0, 0.1f, 0}, {0.46f, 0.02f, 0.46f}});
    Part(PrimitiveType::Box, "Chute", Rgb(120, 124, 140), hopper, {{0, -0.32f, 0}, {0.28f, 0.42f, 0.28f}});
    Sparks(s.look, b, {kPressX, 0.62f, 0}, Rgb(255, 220, 90));
}

}  // namespace

ArcBandCardHandler* BuildCardBand(eng::Transform* pad) {
    Skeleton s = BuildSkeleton(pad, band_anim::kCardBand, {0, 0, -0.3f}, {2.4f, 2.2f});
    Housing(s);
    PressAndHopper(s);
    eng::Transform* m = s.model->transform();
    auto* h = s.band->AddComponent<ArcBandCardHandler>();
    Attach(h, s);
    // Flattened, so that pieces four times the pool's size in height stack a quarter unit apart.
    CubeBandParts(h, s, {0.125f, kPlotTop + 0.185f, 0.125f}, {1, 0.0625f, 1},
                  {band_anim::kHopperX, band_anim::kHopperY + 0.15f, 0.05f}, {{1.3f, 0.5f, 0}});
    OutputTray(h, m, {1.35f, 0, -1.05f}, Rgb(222, 170, 110), {1.4f, 1.6f, 1.4f}, "ArcIcons/Prop1");
    return h;
}

}  // namespace cr::band
